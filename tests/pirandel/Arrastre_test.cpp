// Files dragged onto Pirandel's window from another program, over X.
#include "Arrastre_a_la_ventana_de_estudio.h"
#include "Pirandel_de_prueba.h"
#include "Prueba_de_arrastre.h"

namespace {

// Path of the study fixture in the test data folder, shared by both tests.
const QString fixture_original = QString(DATOS_DE_PRUEBA) + "/estudio_original.qf";

using Arrastre_a_pirandel = Prueba_de_arrastre;

TEST_F(Arrastre_a_pirandel, AStudyFromAFileManagerIsCopiedAndOpenedAndAnyOtherFileRefused) {
  Comprueba_lo_que_se_suelta_desde_otro_programa(pirandel, fixture_original, carpeta.Ruta());
}

TEST_F(Arrastre_a_pirandel, AStudyDroppedOverUnsavedChangesAsksFirst) {
  const QString estudio = carpeta.Ruta("otro.qf");
  // QFile::copy returns false if the target already exists, so this also requires a fresh folder;
  // the drop then works on the copy, never on the fixture.
  ASSERT_TRUE(QFile::copy(fixture_original, estudio));
  Comprueba_la_pregunta_al_soltar_desde_otro_programa(pirandel, estudio);
}

}  // namespace
