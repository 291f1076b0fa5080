/*
 * Builds test studies in memory. Each sector gets a summary row in Sectores and, in
 * Bloques_de_sector, the block lines that Lineas_de_bloque_de_sector makes from the same data.
 * Every sector shares fixed values for fire class, risk grade, fire load, extinguishing potential
 * and fire resistance.
 */
#include "Estudio_de_prueba.h"

#include "Bloque_de_sector.h"

void Agrega_sector(Proyecto& estudio, int numero, const QString& nombre, const QStringList& materias,
                   const QString& condiciones) {
  const QString id = QString::number(numero);
  estudio.Sectores.push_back({id, nombre, "120", "A", "3", "12,35", "1 A - 4 B", "F 30", condiciones});
  Datos_de_sector datos;
  datos.Id_de_sector = id;
  datos.Clase_de_fuego = "A";
  datos.Grado_de_riesgo = "3";
  for (const QString& materia : materias)
    datos.Materias.push_back({materia.section('|', 0, -2), materia.section('|', -1)});
  datos.Carga_de_fuego = "12,35";
  datos.Potencial_extintor_a = "1 A";
  datos.Potencial_extintor_b = "4 B";
  datos.Resistencia_al_fuego = "F 30";
  // Conditions come as "construction~extinction", and without a "~" everything is construction.
  // For example, "C1 C3~E3 E11" gives "C1 C3" and "E3 E11".
  const qsizetype tilde = condiciones.indexOf('~');
  datos.Condiciones_de_construccion = tilde < 0 ? condiciones : condiciones.left(tilde);
  datos.Condiciones_de_extincion = tilde < 0 ? QString() : condiciones.mid(tilde + 1);
  estudio.Bloques_de_sector[numero] = Lineas_de_bloque_de_sector(datos);
}

Proyecto Estudio_con_sectores(int sectores) {
  Proyecto estudio;
  estudio.Cliente.Empresa = "Metalúrgica del Sur S.A.";
  estudio.Cliente.CUIT = "30-12345678-9";
  // Odd-numbered sectors get conditions; even ones get none.
  for (int numero = 1; numero <= sectores; ++numero)
    Agrega_sector(estudio, numero, QString("Sector de trabajo %1").arg(numero), {"Madera|1200", "Papel|300"},
                  numero % 2 ? "C1 C3~E3 E11" : "");
  return estudio;
}
