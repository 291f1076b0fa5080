#pragma once
// Fixture of the tests that drive forms: fresh folders, a fresh test drive,
// and at the end every scripted answer used and none missing.
#include <gtest/gtest.h>

#include "Entorno_de_prueba.h"
#include "formularios/Respondedor.h"

class Prueba_de_formulario : public ::testing::Test {
protected:
  void SetUp() override { Respondedor::Activa(true); }
  void TearDown() override {
    EXPECT_TRUE(Respondedor::Faltas().isEmpty()) << Respondedor::Faltas().join("\n").toStdString();
    EXPECT_TRUE(Respondedor::Agotado()) << "Quedaron respuestas sin usar";
  }

  Carpeta_de_prueba carpeta;
};
