#pragma once
// Framed groups of controls with their caption on the frame.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>

#include "formularios/Controles.h"

class TGroupBox : public QGroupBox, public TObject {
public:
  TGroupBox(QWidget* padre, const QString& caption) : QGroupBox(caption, padre) {}
  QString Caption() const { return title(); }
};

// A group of radio buttons, one per item, laid out in columns, at most one
// of them chosen. OnClick runs whenever the choice changes, by the user or
// by the program.
class TRadioGroup : public QGroupBox, public TObject {
public:
  TRadioGroup(QWidget* padre, const QString& caption, const QStringList& elementos, int columnas = 1);
  QString Caption() const { return title(); }
  int Count() const { return static_cast<int>(botones_.buttons().size()); }
  int ItemIndex() const { return botones_.checkedId(); }
  void SetItemIndex(int indice);  // an index with no item changes nothing

  TNotifyEvent OnClick;

private:
  QButtonGroup botones_;
};
