#pragma once
// A framed group of controls with its caption on the frame.
#include <QGroupBox>

#include "formularios/Controles.h"

class TGroupBox : public QGroupBox, public TObject {
public:
  TGroupBox(QWidget* padre, const QString& caption) : QGroupBox(caption, padre) {}
  QString Caption() const { return title(); }
};
