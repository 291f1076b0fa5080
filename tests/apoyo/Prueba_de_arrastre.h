#pragma once
// Fixture of the tests that drag files from another program over X
// (Arrastre_de_otro_programa.h): where no such drag can be made, they skip
// saying why.
#include "Arrastre_de_otro_programa.h"
#include "Prueba_de_formulario.h"

class Prueba_de_arrastre : public Prueba_de_formulario {
protected:
  void SetUp() override {
    if (const QString falta = Falta_para_arrastrar(); !falta.isEmpty())
      GTEST_SKIP() << "no drag from another program can be made here: " << falta.toStdString();
    Prueba_de_formulario::SetUp();
  }
};
