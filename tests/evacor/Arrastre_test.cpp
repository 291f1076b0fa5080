// Files dragged onto Evacor's windows from another program, over X.
#include "Arrastre_a_la_ventana_de_estudio.h"
#include "Entorno_de_prueba.h"
#include "Evacor_de_prueba.h"
#include "Prueba_de_arrastre.h"
#include "UParametros.h"

namespace {

const QString fixture_original = QString(DATOS_DE_PRUEBA) + "/estudio_original.me";

using Arrastre_a_evacor = Prueba_de_arrastre;

TEST_F(Arrastre_a_evacor, AStudyFromAFileManagerIsCopiedAndOpenedAndAnyOtherFileRefused) {
  // The drop, the copy and the refusal of other files are all checked inside this helper, given
  // the original study and the test folder.
  Comprueba_lo_que_se_suelta_desde_otro_programa(evacor, fixture_original, carpeta.Ruta());
}

TEST_F(Arrastre_a_evacor, AStudyDroppedOverUnsavedChangesAsksFirst) {
  const QString estudio = carpeta.Ruta("otro.me");
  ASSERT_TRUE(QFile::copy(fixture_original, estudio));
  Comprueba_la_pregunta_al_soltar_desde_otro_programa(evacor, estudio);
}

// The occupancy use may be typed: a file is no text for it either, and
// the dialog takes no file.
TEST_F(Arrastre_a_evacor, TheOccupancyUseOfTheSectorsDialogRefusesAFile) {
  const QString texto = Escribe_archivo(carpeta.Ruta("notas.txt"), "Nada de un estudio\n");
  const QString estudio = carpeta.Ruta("otro.me");
  ASSERT_TRUE(QFile::copy(fixture_original, estudio));
  // A window with no study, whose one sector's parameters dialog is opened below.
  const auto v = evacor.Abre({});
  Agrega_sector(*v, "Nave");
  // Runs when the parameters dialog shows: with "3" typed, a dropped text file and a dropped study
  // are both refused ("ninguna") and leave the text as it was; then the dialog is cancelled.
  Respondedor::Al_mostrar([&](TForm& f) {
    auto& dialogo = dynamic_cast<TFormParametros&>(f);
    dialogo.ComboBox1->SetText("3");
    for (const QString& archivo : {texto, estudio}) {
      EXPECT_EQ(Arrastra_archivos({archivo}, dialogo.ComboBox1), "ninguna") << archivo.toStdString();
      EXPECT_EQ(dialogo.ComboBox1->Text(), "3") << archivo.toStdString();
    }
    f.SetModalResult(mrCancel);
  });
  // Selects the sector just added, in grid row 1, before opening its dialog.
  v->StringGrid1->SetRow(1);
  dynamic_cast<TFInterfaz&>(*v).BotonParametrosClick(nullptr);
  // No dropped study was opened as the window's project.
  EXPECT_EQ(v->Ruta_proyecto, "");
  // Marked as saved so that Close acts on a window with no pending changes.
  v->Proyecto_guardado = true;
  v->Close();
}

}  // namespace
