#pragma once
// The chooser of the regulation's situation condition for the whole study:
// the building's use (and, for a deposit, its risk class) gives no
// condition, "S2" or "S1 S2". Edit1 holds the result; the user may also
// type it.
#include "Selector_de_uso.h"

// The regulation's texts that the chooser shows for its results.
const QString& Condicion_S2();
const QString& Condicion_S1_S2();  // S 1, an empty line, S 2

class TFSituacion : public TFSelector_de_uso {
public:
  explicit TFSituacion(QWidget* propietario);

  TLabel* Label1;  // the heading shown on Panel[12]
  TEdit* Edit1;

  void Panel1Click(TObject* Sender) override;
  void ListBox1Click(TObject* Sender) override;
};
