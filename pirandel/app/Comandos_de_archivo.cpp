// The study between the window and its "*.qf" file: open, save, save as.
#include "Archivo_qf.h"
#include "UInterfaz.h"

// Gathers what the window shows into a Proyecto without changing the window; the encoding the file
// was read in goes back in, so Guarda_archivo_qf writes the study in that same encoding.
Proyecto TFInterfaz::Estudio() const {
  Proyecto estudio;
  estudio.Cliente = Cliente();
  estudio.Incluye_materias = Incluye_materias;
  estudio.Ruta_imagen = Ruta_imagen;
  estudio.Sectores = Sectores<9>();
  estudio.Comentario = Comentario();
  estudio.Condicion_situacion = Edit8->Text();
  estudio.Bloques_de_sector = Bloques();
  estudio.Codificacion = Codificacion_del_archivo;
  return estudio;
}

// The file is read whole before anything is shown, so a file that throws leaves the open study as
// it was; showing it is left to the returned callable, whose shared pointer keeps the read study
// alive for as long as the callable is kept.
TVentana_de_estudio::Estudio_leido TFInterfaz::Lee_estudio(const QString& ruta) {
  auto leido = std::make_shared<const Proyecto_leido>(Lee_archivo_qf(ruta));
  return {[this, leido] { Muestra_proyecto(leido->Estudio); }, leido->Imagen};
}

void TFInterfaz::Muestra_proyecto(const Proyecto& estudio) {
  Muestra_cliente(estudio.Cliente);
  Edit8->SetText(estudio.Condicion_situacion);
  // Clears the edit's modified flag after loading, so the value just read is not taken as one
  // typed.
  Edit8->setModified(false);
  Muestra_comentario(estudio.Comentario);
  Incluye_materias = estudio.Incluye_materias;
  Muestra_sectores(estudio.Sectores);
  Muestra_bloques(estudio.Bloques_de_sector);
  Codificacion_del_archivo = estudio.Codificacion;
}

void TFInterfaz::Imagen_mostrada(const QString& tamano) { ImgInfo->SetCaption(tamano); }

void TFInterfaz::Escribe_estudio(const QString& ruta) { Guarda_archivo_qf(Estudio(), ruta); }

bool TFInterfaz::Guarda_estudio() { return GuardarExecute(this); }

void TFInterfaz::AbrirArchivoExecute(TObject*) { Abre_con_dialogo(*OpenDialog1); }

bool TFInterfaz::GuardarExecute(TObject* Sender) {
  // A study never saved has no path yet, so Save falls through to Save As and its dialog.
  if (Ruta_proyecto.isEmpty()) return GuardarComoExecute(Sender);
  return Escribe_proyecto(Ruta_proyecto, "GuardarExecute");
}

bool TFInterfaz::GuardarComoExecute(TObject*) {
  SaveDialog1->DefaultExt = "qf";
  SaveDialog1->Filter = "Archivo de Proyecto QF (*.qf)|*.qf";
  return Guarda_como(*SaveDialog1, "GuardarComoExecute");
}
