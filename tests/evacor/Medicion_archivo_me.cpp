// Times saving and opening Evacor studies of 10, 100 and 1000 sectors (see
// Medicion_de_proyecto.h), to set beside Pirandel's (medicion_archivo_qf).
#include "Archivo_me.h"
#include "Bloque_de_parametros.h"
#include "Medicion_de_proyecto.h"

namespace {

// Estudio_de builds a study whose sectors are numbered from 1, with decimal ids, so 10 sectors get
// ids "1" to "10". Each sector has a grid row and a parameter block keyed by the same number. The
// company name holds non-ASCII letters and the comment holds a "\r\n" break, so every save and
// read carries them.
Proyecto_me Estudio_de(int sectores) {
  Proyecto_me estudio;
  estudio.Cliente.Empresa = "Supermercados Ñandú S.A.";
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  for (int numero = 1; numero <= sectores; ++numero) {
    const QString id = QString::number(numero);
    estudio.Sectores.push_back({id, "Salón de ventas " + id, "2", "2,45", "2", "1,80"});
    Datos_de_parametros datos;
    datos.Id_de_sector = id;
    datos.Superficie_total = "600";
    datos.Superficie_transitable = "450,5";
    datos.Codigo_de_factor = 2;
    datos.Personas_a_evacuar = "150";
    datos.Unidades_de_escape = "2";
    datos.Medios_de_escape_actuales = "2";
    datos.Ancho_minimo_actual = "1,80";
    estudio.Bloques_de_sector[numero] = Lineas_de_bloque_de_parametros(datos);
  }
  return estudio;
}

}  // namespace

// The three callbacks share `estudio`: the first replaces it with a study of the given size, the
// second saves whatever it holds to the path, and the third reads the path back and returns the
// number of sectors read.
int main() {
  Proyecto_me estudio;
  return Mide_archivo_de_proyecto(
      "me", {[&](int sectores) { estudio = Estudio_de(sectores); },
             [&](const QString& ruta) { Guarda_archivo_me(estudio, ruta); },
             [](const QString& ruta) { return Lee_archivo_me(ruta).Estudio.Sectores.size(); }});
}
