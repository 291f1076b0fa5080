// The study between the window and its "*.me" file: open, save, save as.
#include <memory>

#include "Archivo_me.h"
#include "Uexportar.h"
#include "UInterfaz.h"

// Gathers the window's current state into one Proyecto_me, which both saving and exporting use.
Proyecto_me TFInterfaz::Estudio() const {
  Proyecto_me estudio;
  estudio.Cliente = Cliente();
  estudio.Ruta_imagen = Ruta_imagen;
  estudio.Sectores = Sectores<6>();
  estudio.Comentario = Comentario();
  estudio.Bloques_de_sector = Bloques();
  estudio.Codificacion = Codificacion_del_archivo;
  return estudio;
}

TVentana_de_estudio::Estudio_leido TFInterfaz::Lee_estudio(const QString& ruta) {
  // The file is read now, but the study is shown later through the returned callback. The shared
  // pointer keeps the read data alive until that callback runs, while the picture is handed back
  // at once.
  auto leido = std::make_shared<const Proyecto_me_leido>(Lee_archivo_me(ruta));
  return {[this, leido] { Muestra_proyecto(leido->Estudio); }, leido->Imagen};
}

void TFInterfaz::Muestra_proyecto(const Proyecto_me& estudio) {
  Muestra_cliente(estudio.Cliente);
  Muestra_comentario(estudio.Comentario);
  Muestra_sectores(estudio.Sectores);
  Muestra_bloques(estudio.Bloques_de_sector);
  // Kept so that Estudio writes the same encoding back on the next save. The summaries are
  // refreshed only after everything is shown.
  Codificacion_del_archivo = estudio.Codificacion;
  Actualiza_resumenes();
}

void TFInterfaz::Escribe_estudio(const QString& ruta) { Guarda_archivo_me(Estudio(), ruta); }

bool TFInterfaz::Guarda_estudio() { return Guardar1Click(this); }

void TFInterfaz::Abrir1Click(TObject*) { Abre_con_dialogo(*OpenDialog1); }

bool TFInterfaz::Guardar1Click(TObject* Sender) {
  // A study that was never saved has no path, so Guardar acts as Guardar como.
  if (Ruta_proyecto.isEmpty()) return Guardarcomo1Click(Sender);
  return Escribe_proyecto(Ruta_proyecto, "Guardar");
}

bool TFInterfaz::Guardarcomo1Click(TObject*) {
  TSaveDialog dialogo(this);
  // The dialog adds ".me" when the user leaves out an extension and lists only project files.
  dialogo.DefaultExt = "me";
  dialogo.Filter = "Archivo de proyecto de Evacor|*.me";
  return Guarda_como(dialogo, "Guardar como...");
}

void TFInterfaz::Exportar1Click(TObject*) {
  Espera_la_imagen();
  Genera_informe(this, *SaveDialog1, Estudio(), Resumenes_de_sector, Ruta_proyecto);
}
