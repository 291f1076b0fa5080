// The study header, picture and directory commands, the report, the
// materials list and the About box.
#include <QApplication>

#include "ABOUT.h"
#include "Basededatos.h"
#include "Directorioempresas.h"
#include "EditarListaDeMaterias.h"
#include "Loadimage.h"
#include "UEntidades.h"
#include "UInterfaz.h"
#include "Uexportar.h"
#include "Usituacion.h"
#include "formularios/Aplicacion.h"

namespace {

// A value the program puts into a field the user could have typed: cut to
// the field's width, as the project file gives it back; the study changes
// only when the value does.
bool Cambia_texto(TEdit* edit, QString texto) {
  if (edit->MaxLength() > 0) texto.truncate(edit->MaxLength());
  if (edit->Text() == texto) return false;
  edit->SetText(texto);
  return true;
}

}  // namespace

void TFInterfaz::BBDEmpresasClick(TObject*) {
  if (!Hay_base_de_datos) return;
  try {
    Velsqlite base;
    base.Abre(URI_base_de_datos());
    TFormEntidades directorio(base, this);
    if (directorio.ShowModal() != mrOk) return;
    bool cambio = Cambia_texto(Edit1, directorio.Empresa_elegida);
    cambio |= Cambia_texto(Edit9, directorio.Id_tributaria_elegida);
    cambio |= Cambia_texto(Edit2, directorio.Domicilio_elegido);
    cambio |= Cambia_texto(Edit3, directorio.Localidad_elegida);
    if (cambio) Proyecto_guardado = false;
  } catch (const std::runtime_error& error) {
    MessageBoxW(this, Texto_de_excepcion(error), "Error", MB_OK | MB_ICONERROR);
  }
}

void TFInterfaz::Directoriodeempresas1Click(TObject*) {
  try {
    Directorio_empresas();
  } catch (const std::runtime_error& error) {
    MessageBoxW(this, Texto_de_excepcion(error), "Error", MB_OK | MB_ICONERROR);
  }
}

void TFInterfaz::SpeedButton1Click(TObject*) {
  TFSituacion situacion(this);
  if (situacion.ShowModal() != mrOk) return;
  if (Cambia_texto(Edit8, situacion.Edit1->Text())) Proyecto_guardado = false;
}

void TFInterfaz::BotonIncluirImagenClick(TObject*) {
  if (!OpenPictureDialog1->Execute()) return;
  const QString elegida = OpenPictureDialog1->FileName;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::pair<int, int> tamano;
  try {
    // A picture that cannot be read leaves the study's picture on show.
    tamano = LoadTImageFromFile(elegida, Image1);
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  Ruta_imagen = elegida;
  BotonBorrarImagen->setEnabled(true);
  ImgPath->SetText(Ruta_imagen);
  ImgInfo->SetCaption(QString("%1 x %2").arg(tamano.first).arg(tamano.second));
  Proyecto_guardado = false;
}

void TFInterfaz::BotonBorrarImagenClick(TObject*) {
  Image1->clear();
  Ruta_imagen.clear();
  ImgPath->SetText(QString());
  ImgInfo->SetCaption(QString());
  Proyecto_guardado = false;
}

void TFInterfaz::GenerarInformeExecute(TObject*) {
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
