// The study between the window and its "*.qf" file: open, save, save as.
#include <QFileInfo>

#include "Archivo_qf.h"
#include "Loadimage.h"
#include "UInterfaz.h"
#include "formularios/Aplicacion.h"

namespace {

// The memo keeps line feeds; the study keeps CR LF, as the file does.
QString Comentario_del_memo(const TMemo* memo) { return memo->Text().replace("\n", "\r\n"); }
QString Memo_del_comentario(QString comentario) { return comentario.replace("\r\n", "\n").replace('\r', '\n'); }

void Pon_texto(TEdit* edit, const QString& texto) {
  edit->SetText(texto);
  edit->setModified(false);
}

}  // namespace

Proyecto TFInterfaz::Estudio() const {
  Proyecto estudio;
  estudio.Empresa = Edit1->Text();
  estudio.CUIT = Edit9->Text();
  estudio.Direccion = Edit2->Text();
  estudio.Localidad = Edit3->Text();
  estudio.Fecha_de_relevamiento = Edit4->Text();
  estudio.Fecha_de_confeccion = Edit5->Text();
  estudio.Confeccionado_por = Edit6->Text();
  estudio.Firmado_por = Edit7->Text();
  estudio.Incluye_materias = Incluye_materias;
  estudio.Ruta_imagen = Ruta_imagen;
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila) {
    Fila_de_sector sector;
    for (int columna = 0; columna < 9; ++columna) sector[columna] = StringGrid1->Cells(columna, fila);
    estudio.Sectores.push_back(sector);
  }
  estudio.Comentario = Comentario_del_memo(Memo1);
  estudio.Condicion_situacion = Edit8->Text();
  for (const auto& [numero, bloque] : Bloques_de_sector) estudio.Bloques_de_sector[numero] = bloque.Strings;
  estudio.Codificacion = Codificacion_del_archivo;
  return estudio;
}

void TFInterfaz::Abrir_proyecto(const QString& ruta) {
  // Read first: a file that cannot be read leaves the open study as it was.
  const Proyecto_leido leido = Lee_archivo_qf(ruta);
  Ruta_proyecto = ruta;
  // Nothing of the study open before stays: a file without a comment or a
  // materials line must not take the other study's into its next save.
  Muestra_proyecto(leido.Estudio);
  Muestra_imagen(Resuelve_imagen(leido.Imagen, ruta));
  // The study shown now is the file's: nothing in it is unsaved.
  Proyecto_guardado = true;
}

void TFInterfaz::Muestra_proyecto(const Proyecto& estudio) {
  Pon_texto(Edit1, estudio.Empresa);
  Pon_texto(Edit9, estudio.CUIT);
  Pon_texto(Edit2, estudio.Direccion);
  Pon_texto(Edit3, estudio.Localidad);
  Pon_texto(Edit4, estudio.Fecha_de_relevamiento);
  Pon_texto(Edit5, estudio.Fecha_de_confeccion);
  Pon_texto(Edit6, estudio.Confeccionado_por);
  Pon_texto(Edit7, estudio.Firmado_por);
  Pon_texto(Edit8, estudio.Condicion_situacion);
  Memo1->SetText(Memo_del_comentario(estudio.Comentario));
  Memo1->document()->setModified(false);
  Incluye_materias = estudio.Incluye_materias;

  const int filas = int(estudio.Sectores.size());
  if (StringGrid1->RowCount() <= filas) StringGrid1->SetRowCount(filas + 1);
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    for (int columna = 0; columna < 9; ++columna)
      StringGrid1->SetCells(columna, fila, fila <= filas ? estudio.Sectores[fila - 1][columna] : QString());

  Bloques_de_sector.clear();
  for (const auto& [numero, lineas] : estudio.Bloques_de_sector) Bloques_de_sector[numero].Strings = lineas;
  Codificacion_del_archivo = estudio.Codificacion;
  Muestra_nombre_del_proyecto();
}

void TFInterfaz::Muestra_imagen(QString ruta) {
  Ruta_imagen.clear();
  Image1->clear();
  QString tamano;
  if (!ruta.isEmpty()) {
    try {
      const auto [ancho, alto] = LoadTImageFromFile(ruta, Image1);
      Ruta_imagen = ruta;
      tamano = QString("%1 x %2").arg(ancho).arg(alto);
    } catch (...) {
      // The study goes on without its picture; the user is told once.
      Mostrar_error(this, "Imagen");
    }
  }
  ImgPath->SetText(Ruta_imagen);
  ImgInfo->SetCaption(tamano);
}

void TFInterfaz::Muestra_nombre_del_proyecto() { Panel1->SetCaption(Nombre_de_proyecto(Ruta_proyecto)); }

void TFInterfaz::AbrirArchivoExecute(TObject*) {
  if (!OpenDialog1->Execute()) return;
  if (!Guarda_cambios_si_se_quiere()) return;
  Abrir_proyecto(OpenDialog1->FileName);
}

bool TFInterfaz::GuardarExecute(TObject* Sender) {
  if (Ruta_proyecto.isEmpty()) return GuardarComoExecute(Sender);
  return Escribe_proyecto(Ruta_proyecto, "GuardarExecute");
}

bool TFInterfaz::GuardarComoExecute(TObject*) {
  SaveDialog1->DefaultExt = "qf";
  SaveDialog1->Filter = "Archivo de Proyecto QF (*.qf)|*.qf";
  SaveDialog1->FileName = Nombre_de_proyecto(Ruta_proyecto).left(255);
  if (!SaveDialog1->Execute()) return false;
  const QString ruta = SaveDialog1->FileName;
  if (!Escribe_proyecto(ruta, "GuardarComoExecute")) return false;
  Ruta_proyecto = ruta;
  Muestra_nombre_del_proyecto();
  return true;
}

bool TFInterfaz::Escribe_proyecto(const QString& ruta, const QString& operacion) {
  try {
    Guarda_archivo_qf(Estudio(), ruta);
  } catch (...) {
    Mostrar_error(this, operacion);
    return false;
  }
  Proyecto_guardado = true;
  return true;
}
