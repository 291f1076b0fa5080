// "Generar Informe" and the data folder's lock, from Evacor's real window.
#include <QTest>

#include "Lectura_de_pdf.h"
#include "Prueba_de_informe.h"
#include "UInterfaz.h"
#include "UParametros.h"
#include "Ventana_de_estudio_de_prueba.h"
#include "base/Carpetas.h"
#include "datos/Bloqueo_de_datos.h"

namespace {

// Each test gets Evacor's real main window, opened before it starts.
class Informe_de_evacor : public Prueba_de_informe {
protected:
  void SetUp() override {
    Prueba_de_informe::SetUp();
    v = Abre_ventana<TFInterfaz>({});
  }

  void TearDown() override {
    // v is null when a test has already closed and reset the window, as the lock test does.
    // Marking the study saved lets Close go through without a save question.
    if (v) {
      v->Proyecto_guardado = true;
      v->Close();
    }
    Prueba_de_informe::TearDown();
  }

  std::unique_ptr<TFInterfaz> v;

  // The sector's parameters as a person enters them in its dialog.
  void Acepta_parametros(int fila, const char* superficie, const char* medios, const char* ancho) {
    // The parameters command acts on the grid's current row, so the row is chosen first.
    v->StringGrid1->SetRow(fila);
    Respondedor::Al_mostrar([=](TForm& f) {
      auto& d = dynamic_cast<TFormParametros&>(f);
      d.Edit1->SetText(superficie);
      d.Edit2->SetText(superficie);
      d.ComboBox1->setCurrentIndex(2);  // 3 m² a person
      // setCurrentIndex does not emit activated, so the signal is sent by hand to make the dialog
      // react as it would to a person's choice.
      emit d.ComboBox1->activated(2);
      d.Edit7->SetText(medios);
      d.Edit8->SetText(ancho);
      QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    v->BotonParametrosClick(nullptr);
  }
};

// Two sectors with parameters, a comment and a picture are entered. The exported PDF must then
// show each of them on the page where it belongs.
TEST_F(Informe_de_evacor, TheMenuWritesTheStudyAsTheWindowHoldsItAndOpensIt) {
  v->Edits_de_cliente[0]->SetText(QString::fromUtf8("Panadería La Espiga"));
  Agrega_sector(*v, QString::fromUtf8("Salón de ventas"));
  Agrega_sector(*v, QString::fromUtf8("Depósito"));
  Acepta_parametros(1, "600", "2", "1,80");
  Acepta_parametros(2, "2400", "1", "0,90");
  v->Memo1->SetText(QString::fromUtf8("El depósito necesita otra salida."));
  Respondedor::Elige_archivo(Imagen("planta.png", 400, 300));
  QTest::mouseClick(v->BotonIncluirImagen, Qt::LeftButton);

  const QString pdf = carpeta.Ruta("informe.pdf");
  Respondedor::Elige_archivo(pdf);
  v->Exportar1->trigger();

  // Any boxes raised are joined into the failure message so they can be read.
  EXPECT_TRUE(Cajas().isEmpty()) << Cajas().join("\n").toStdString();
  EXPECT_EQ(lector.Abiertos(), QStringList{pdf});
  // Pages are split on form feeds, and SkipEmptyParts drops the empty piece after the last one.
  const QStringList paginas = Texto_de(pdf).split('\f', Qt::SkipEmptyParts);
  ASSERT_GE(paginas.size(), 4) << "cover, a page per sector, the conclusion and the picture";
  EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("Panadería La Espiga")));
  EXPECT_TRUE(paginas[1].contains(QString::fromUtf8("Salón de ventas")));
  EXPECT_FALSE(paginas[1].contains("NO CUMPLE"));
  EXPECT_TRUE(paginas[2].contains(QString::fromUtf8("Depósito")));
  EXPECT_TRUE(paginas[2].contains("NO CUMPLE"));
  EXPECT_TRUE(Texto_de(pdf).contains(QString::fromUtf8("El depósito necesita otra salida.")));
  const auto imagenes = Imagenes_de(pdf);
  ASSERT_EQ(imagenes.size(), 1u);
  // The picture's page number must equal the page count, so it lies on the last page.
  EXPECT_EQ(imagenes[0].pagina, Paginas_de(pdf));
  EXPECT_EQ(imagenes[0].ancho, 400);
  EXPECT_EQ(imagenes[0].alto, 300);
}

TEST_F(Informe_de_evacor, WhileTheWindowIsOpenNoImportCanTakeTheDataFolder) {
  // An outside holder cannot take the data folder's lock exclusively while the window is open.
  // Once the window is closed and destroyed, it can.
  Bloqueo_de_datos importacion;
  EXPECT_FALSE(importacion.Toma_exclusivo());
  v->Proyecto_guardado = true;
  v->Close();
  v.reset();
  EXPECT_TRUE(importacion.Toma_exclusivo());
}

}  // namespace
