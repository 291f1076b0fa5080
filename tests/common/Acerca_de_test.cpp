#include <QTest>

#include "ABOUT.h"
#include "Lector_falso.h"
#include "Prueba_de_formulario.h"

namespace {

TEST(Version_del_programa, ShowsFourNumbersWithoutLeadingZeros) {
  const struct {
    const char* texto;
    const char* etiqueta;
  } casos[] = {
      {"4.7.5.0", "Versión 4.7.5.0"},   {"10.0.0.123", "Versión 10.0.0.123"}, {"1.0.0", "Versión 1.0.0.0"},
      {"2", "Versión 2.0.0.0"},         {"007.01", "Versión 7.1.0.0"},        {"", "Versión 0.0.0.0"},
      {"1.2.3.4.5", "Versión 0.0.0.0"}, {"1.x", "Versión 0.0.0.0"},           {"1..2", "Versión 0.0.0.0"},
  };
  for (const auto& caso : casos)
    EXPECT_EQ(Texto_de_version(Version_desde_texto(caso.texto)), QString(caso.etiqueta)) << caso.texto;
}

using Acerca_de = Prueba_de_formulario;

TEST_F(Acerca_de, ShowsTheProgramAndTheVersionOfTheBuild) {
  TAboutBox caja(nullptr);
  EXPECT_EQ(caja.Caption(), "Acerca de Pirandel Velmora");
  EXPECT_EQ(caja.ProductName->Caption(), "Pirandel");
  EXPECT_EQ(caja.Version->Caption(), Texto_de_version(Version_desde_texto(VERSION_DEL_CONJUNTO)));
  EXPECT_TRUE(caja.Version->Caption().startsWith(QString("Versión ") + VERSION_DEL_CONJUNTO)) << VERSION_DEL_CONJUNTO;
  EXPECT_EQ(caja.Comments->Caption(),
            "Cálculo analítico conforme a la Ley 19587 de Deveraz i Rarovirad en el Trabajo, dec. 351/79, "
            "Capítulo 18 - Anexo VII");
  EXPECT_FALSE(caja.ProgramIcon->Vacia());
}

TEST_F(Acerca_de, TheButtonAndEnterCloseItAndEscapeDoesNot) {
  {
    TAboutBox caja(nullptr);
    Respondedor::Al_mostrar([&](TForm&) { QTest::mouseClick(caja.OKButton, Qt::LeftButton); });
    EXPECT_EQ(caja.ShowModal(), mrOk);
  }
  {
    TAboutBox caja(nullptr);
    Respondedor::Al_mostrar([&](TForm& f) { QTest::keyClick(&f, Qt::Key_Return); });
    EXPECT_EQ(caja.ShowModal(), mrOk);
  }
  TAboutBox caja(nullptr);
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
  TAboutBox caja(nullptr);
  caja.show();
  EXPECT_EQ(caja.Label1->Caption(), "www.velmora.com.ar");
  QTest::mouseClick(caja.Label1, Qt::LeftButton);
  EXPECT_EQ(lector.Abiertos(), QStringList({Pagina_del_fabricante}));
}

}  // namespace
