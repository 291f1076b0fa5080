/*
 * Tests how a version text becomes the four-number label, and the about box built from
 * Acerca_de_pirandel. The box shows the running program's version, the button and Enter close it,
 * and its link goes to the fake reader. Modal runs are driven through Respondedor::Al_mostrar,
 * whose callback acts on the box once it shows. The fixture puts back the suite's version after
 * each test, because the tests change that value for the whole application.
 */
#include <QTest>

#include "Lector_falso.h"
#include "Prueba_de_formulario.h"
#include "dialogos/ABOUT.h"

namespace {

TEST(Version_del_programa, ShowsFourNumbersWithoutLeadingZeros) {
  const struct {
    const char* texto;
    const char* etiqueta;
  } casos[] = {
      {"4.7.5.0", "4.7.5.0"}, {"10.0.0.123", "10.0.0.123"}, {"2.10.0.15", "2.10.0.15"}, {"1.0.0", "1.0.0.0"},
      {"2", "2.0.0.0"},       {"007.01", "7.1.0.0"},        {"", "0.0.0.0"},            {"1.2.3.4.5", "0.0.0.0"},
      {"1.x", "0.0.0.0"},     {"1..2", "0.0.0.0"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Texto_de_version(Version_desde_texto(caso.texto)), QString(caso.etiqueta)) << caso.texto;
}

// The version shown is the running program's, which the application object
// holds: the suite's, as the build stamps it, unless changed.
class Acerca_de : public Prueba_de_formulario {
protected:
  void TearDown() override {
    QCoreApplication::setApplicationVersion(VERSION_DEL_CONJUNTO);
    Prueba_de_formulario::TearDown();
  }
};

TEST_F(Acerca_de, ShowsTheProgramAndTheVersionOfTheRunningProgram) {
  EXPECT_EQ(QCoreApplication::applicationVersion(), VERSION_DEL_CONJUNTO);
  QCoreApplication::setApplicationVersion("4.7.5.0");
  TAboutBox caja(nullptr, Acerca_de_pirandel());
  EXPECT_EQ(caja.Caption(), "Acerca de Pirandel Velmora");
  EXPECT_EQ(caja.ProductName->text(), "Pirandel");
  EXPECT_EQ(caja.Version->text(), "Versión 4.7.5.0");
  EXPECT_EQ(caja.Comments->text(),
            "Cálculo analítico conforme a la Ley 19587 de Deveraz i Rarovirad en el Trabajo, dec. 351/79, "
            "Capítulo 18 - Anexo VII");
  EXPECT_EQ(caja.OKButton->text(), "Aceptar");
  EXPECT_FALSE(caja.ProgramIcon->pixmap().isNull());

  // A program with no version shows 0.0.0.0.
  QCoreApplication::setApplicationVersion({});
  EXPECT_EQ(TAboutBox(nullptr, Acerca_de_pirandel()).Version->text(), "Versión 0.0.0.0");
}

TEST_F(Acerca_de, TheButtonAndEnterCloseItAndEscapeDoesNot) {
  {
    TAboutBox caja(nullptr, Acerca_de_pirandel());
    // The callback runs once the modal box is shown; clicking the button ends it with mrOk.
    Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(caja.OKButton, Qt::LeftButton); });
    EXPECT_EQ(caja.ShowModal(), mrOk);
  }
  {
    TAboutBox caja(nullptr, Acerca_de_pirandel());
    Respondedor::Al_mostrar([&](TForm& f) { QTest::keyClick(&f, Qt::Key_Return); });
    EXPECT_EQ(caja.ShowModal(), mrOk);
  }
  TAboutBox caja(nullptr, Acerca_de_pirandel());
  // Escape leaves ModalResult at mrNone even after events are processed; only closing the window
  // ends the box, with mrCancel.
  Respondedor::Al_mostrar([&](TForm& f) {
    QTest::keyClick(&f, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.ModalResult(), mrNone);
    f.close();  // the window's close box
  });
  EXPECT_EQ(caja.ShowModal(), mrCancel);
}

TEST_F(Acerca_de, TheLinkOpensTheMakersPage) {
  Lector_falso lector(carpeta.Ruta());
  TAboutBox caja(nullptr, Acerca_de_pirandel());
  caja.show();
  EXPECT_EQ(caja.Label1->text(), "www.velmora.com.ar");
  // The click hands the page to the fake reader, which records it as opened.
  QTest::mouseClick(caja.Label1, Qt::LeftButton);
  EXPECT_EQ(lector.Abiertos(), QStringList({Pagina_del_fabricante}));
}

}  // namespace
