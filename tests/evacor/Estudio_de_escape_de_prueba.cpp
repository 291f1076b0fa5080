/*
 * Builds the egress studies the report tests share: every sector is the same office summary under
 * its own name, and the study's rows and its summaries are filled in step, one pair for each
 * sector.
 */
#include "Estudio_de_escape_de_prueba.h"

ResumenSector Resumen_de_oficinas(const QString& nombre) {
  ResumenSector resumen;
  resumen.Denominacion = nombre;
  resumen.Superficie_total = "250,00";
  resumen.Superficie_transitable = "200,00";
  resumen.Factor_de_ocupacion = "4";
  resumen.Segundo_subsuelo = "0";
  resumen.Edificio_nuevo = true;
  resumen.Personas_a_evacuar = "25";
  resumen.Unidades_de_escape = "0,25";
  resumen.Medios_de_escape_requeridos = "1";
  resumen.Ancho_minimo_requerido = "1,10";
  resumen.Medios_de_escape_actuales = "2";
  resumen.Ancho_minimo_actual = "1,20";
  return resumen;
}

Estudio_de_escape Estudio_con_sectores(int sectores) {
  Estudio_de_escape escape;
  escape.estudio.Cliente.Empresa = QString::fromUtf8("Metalúrgica del Sur S.A.");
  escape.estudio.Cliente.CUIT = "30-12345678-9";
  escape.estudio.Comentario = QString::fromUtf8("Los medios de escape de todos los sectores cumplen.");
  for (int numero = 1; numero <= sectores; ++numero) {
    const QString nombre = QString("Sector de trabajo %1").arg(numero);
    escape.estudio.Sectores.push_back({QString::number(numero), nombre, "1", "1,10", "2", "1,20"});
    // Summaries are keyed by the 0-based row while the sector number shown starts at 1, so sector
    // N sits in row N − 1.
    escape.resumenes[numero - 1] = Resumen_de_oficinas(nombre);
  }
  return escape;
}
