// The client data's directory commands, the picture, the help file and the
// About box.
#include "Acerca_de_evacor.h"
#include "Ayuda.h"
#include "UInterfaz.h"

// Pressing Delete in a client field deletes nothing: the emptying on its
// release (Edit1KeyUp) is then the one edit, which the first Ctrl+Z takes
// back whole. Shift+Delete is the desktop's cut, and still cuts.
void TFInterfaz::Edit1KeyDown(TObject*, int& Key, Qt::KeyboardModifiers Shift) {
  if (Key == Qt::Key_Delete && !(Shift & Qt::ShiftModifier)) Key = 0;
}

// Releasing Delete in a client field empties it, wherever the caret stands:
// a quick way to clear a field. The user's own deletion, so that Ctrl+Z
// brings the text back and the study counts as changed.
void TFInterfaz::Edit1KeyUp(TObject* Sender, int Key) {
  auto edit = dynamic_cast<TEdit*>(Sender);
  if (Key != Qt::Key_Delete || !edit || edit->isReadOnly() || edit->Text().isEmpty()) return;
  edit->selectAll();
  edit->del();
}

void TFInterfaz::BBDEmpresasClick(TObject*) { Elige_empresa(); }

void TFInterfaz::Directoriodeempresas1Click(TObject*) { Abre_directorio_de_empresas(); }

void TFInterfaz::BotonIncluirImagenClick(TObject*) {
  if (!OpenPictureDialog1->Execute()) return;
  Incluye_imagen(OpenPictureDialog1->FileName);
}

void TFInterfaz::Espera_de_imagen(bool esperando) {
  if (esperando)
    Panel1->SetCaption(QString::fromUtf8("Un momento por favor, la imagen se está cargando..."));
  else
    Muestra_nombre_del_proyecto();
}

void TFInterfaz::BotonBorrarImagenClick(TObject*) { Borra_imagen(); }

void TFInterfaz::Contenidodelaayuda1Click(TObject*) { Abre_ayuda(this); }

void TFInterfaz::AcercadeEvacor1Click(TObject*) {
  TAboutBox acerca(this, Acerca_de_evacor());
  acerca.ShowModal();
}
