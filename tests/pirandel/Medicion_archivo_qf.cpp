// Times saving and opening Pirandel studies of 10, 100 and 1000 sectors
// (see Medicion_de_proyecto.h), so that one can see the time grow with the
// number of sectors and no faster.
#include "Archivo_qf.h"
#include "Bloque_de_sector.h"
#include "Medicion_de_proyecto.h"

namespace {

Proyecto Estudio_de(int sectores) {
  Proyecto estudio;
  estudio.Cliente.Empresa = "Panadería La Espiga S.R.L.";
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  for (int numero = 1; numero <= sectores; ++numero) {
    const QString id = QString::number(numero);
    estudio.Sectores.push_back({id, "Depósito " + id, "120", "A", "3", "35,42", "6 A - 10 B", "F 60", "C1 C4~E8"});
    const Datos_de_sector datos{id,      "A",   "3",  {{"Harina", "8000"}, {"Cartón", "450"}, {"Madera", "1200"}, {"Papel", "300"}},
                                "35,42", "6 A", "10 B", "F 60", 0, "C1 C4", "E8"};
    estudio.Bloques_de_sector[numero] = Lineas_de_bloque_de_sector(datos);
  }
  return estudio;
}

}  // namespace

int main() {
  Proyecto estudio;
  return Mide_archivo_de_proyecto(
      "qf", {[&](int sectores) { estudio = Estudio_de(sectores); },
             [&](const QString& ruta) { Guarda_archivo_qf(estudio, ruta); },
             [](const QString& ruta) { return Lee_archivo_qf(ruta).Estudio.Sectores.size(); }});
}
