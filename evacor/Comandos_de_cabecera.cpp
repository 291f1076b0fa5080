// The client data's directory commands, the picture, the help file and the
// About box.
#include "Acerca_de_evacor.h"
#include "Ayuda.h"
#include "UInterfaz.h"

void TFInterfaz::BBDEmpresasClick(TObject*) { Elige_empresa(); }

void TFInterfaz::Directoriodeempresas1Click(TObject*) { Abre_directorio_de_empresas(); }

void TFInterfaz::BotonIncluirImagenClick(TObject*) {
  if (!OpenPictureDialog1->Execute()) return;
  const QString titulo = Panel1->Caption();
  Panel1->SetCaption(QString::fromUtf8("Un momento por favor, la imagen se está cargando..."));
  Panel1->repaint();
  try {
    Incluye_imagen(OpenPictureDialog1->FileName);
  } catch (...) {
    Panel1->SetCaption(titulo);
    throw;
  }
  Panel1->SetCaption(titulo);
}

void TFInterfaz::BotonBorrarImagenClick(TObject*) { Borra_imagen(); }

void TFInterfaz::Contenidodelaayuda1Click(TObject*) { Abre_ayuda(this); }

void TFInterfaz::AcercadeEvacor1Click(TObject*) {
  TAboutBox acerca(this, Acerca_de_evacor());
  acerca.ShowModal();
}
