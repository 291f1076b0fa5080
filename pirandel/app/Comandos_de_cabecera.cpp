// The study header, picture and directory commands, the report, the
// materials list and the About box.
#include "EditarListaDeMaterias.h"
#include "UInterfaz.h"
#include "Uexportar.h"
#include "Usituacion.h"
#include "dialogos/ABOUT.h"
#include "formularios/Aplicacion.h"

void TFInterfaz::BBDEmpresasClick(TObject*) { Elige_empresa(); }

void TFInterfaz::Directoriodeempresas1Click(TObject*) { Abre_directorio_de_empresas(); }

// Only an accepted dialog whose text Cambia_texto reports as different from Edit8's marks the
// study unsaved; cancelling, or accepting the same text, leaves that flag as it was.
void TFInterfaz::SpeedButton1Click(TObject*) {
  TFSituacion situacion(this);
  if (situacion.ShowModal() != mrOk) return;
  if (Cambia_texto(Edit8, situacion.Edit1->Text())) Proyecto_guardado = false;
}

void TFInterfaz::BotonIncluirImagenClick(TObject*) {
  if (!OpenPictureDialog1->Execute()) return;
  Incluye_imagen(OpenPictureDialog1->FileName);
  // The delete button is enabled only once a picture has been chosen; cancelling the picture
  // dialog changes nothing.
  BotonBorrarImagen->setEnabled(true);
}

void TFInterfaz::BotonBorrarImagenClick(TObject*) { Borra_imagen(); }

void TFInterfaz::GenerarInformeExecute(TObject*) {
  Espera_la_imagen();
  // Any failure while the report is generated is shown by Mostrar_error instead of leaving the
  // command.
  try {
    Genera_informe(this, *SaveDialog1, Estudio(), Ruta_proyecto);
  } catch (...) {
    Mostrar_error(this, "GenerarInformeExecute");
  }
}

void TFInterfaz::Editarlalistadematerias1Click(TObject*) {
  TFormListaDeMaterias editor(this);
  editor.ShowModal();
}

void TFInterfaz::AcercadePirandel1Click(TObject*) {
  TAboutBox acerca(this, Acerca_de_pirandel());
  acerca.ShowModal();
}
