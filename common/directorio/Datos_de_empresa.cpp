/*
 * Builds and fits the directory's company, contact and address records: it tests them for
 * emptiness, fits stored texts to what their dialog fields take, and makes the one-line texts that
 * lists and boxes show. The Como_lo_toman_los_campos overloads report whether any field changed,
 * so a caller can tell a record that is fine as stored from one that must be saved again.
 * A_la_vista cuts long texts to the beginning a row shows and marks the cut with an ellipsis.
 */
#include "directorio/Datos_de_empresa.h"

#include "base/Codificacion.h"
#include "base/Nombres_de_archivo.h"
#include "base/Texto_de_campo.h"
#include "datos/Comienzos_de_textos.h"
#include "textos/Textos.h"

bool Contacto_vacio(const DatosContacto& contacto) { return contacto.nombre.isEmpty() && contacto.apellido.isEmpty(); }

bool Domicilio_vacio(const DatosDomicilio& domicilio) {
  return domicilio.calle.isEmpty() && domicilio.ciudad.isEmpty() && domicilio.codigopostal.isEmpty() &&
         domicilio.provincia.isEmpty() && domicilio.pais.isEmpty();
}

QString Nombre_corto_entre_comillas(const QString& nombre) {
  QString linea = nombre.trimmed();
  // The name is cut and then trimmed again, so no blank is left before the ellipsis: a
  // 75-character name keeps its first 60 characters, less any trailing blanks, then "…".
  if (linea.size() > largo_de_un_nombre_citado)
    linea = linea.left(largo_de_un_nombre_citado).trimmed() + QString::fromUtf8("…");
  return "\"" + Nombre_en_una_linea(linea) + "\"";
}

namespace {

bool Toma_linea(QString& texto) {
  QString tomado = Como_lo_toma(texto, Clase_de_campo::una_linea);
  if (tomado == texto) return false;
  texto = std::move(tomado);
  return true;
}

bool Toma_notas(QString& notas) {
  QString tomadas = Como_lo_toma(notas, Clase_de_campo::notas);
  // The fitted notes are compared with the notes turned to line feeds, so notes that differ only
  // in having CR LF count as unchanged. Changed notes go back with CR LF.
  if (tomadas == Cambia_saltos_de_linea(notas, "\n")) return false;
  notas = tomadas.replace('\n', "\r\n");
  return true;
}

}  // namespace

bool Como_lo_toman_los_campos(DatosEmpresa& empresa) {
  bool cambio = Toma_linea(empresa.nombre);
  // `|=` is used rather than `||`, so each field is fitted even after an earlier one has already
  // changed.
  cambio |= Toma_linea(empresa.CUIT);
  return cambio;
}

bool Como_lo_toman_los_campos(DatosContacto& contacto) {
  bool cambio = Toma_linea(contacto.nombre);
  cambio |= Toma_linea(contacto.apellido);
  cambio |= Toma_notas(contacto.notas);
  return cambio;
}

bool Como_lo_toman_los_campos(DatosDomicilio& domicilio) {
  bool cambio = false;
  for (QString* texto :
       {&domicilio.calle, &domicilio.ciudad, &domicilio.codigopostal, &domicilio.provincia, &domicilio.pais})
    cambio |= Toma_linea(*texto);
  return cambio;
}

QString Linea_de_contacto(const DatosContacto& contacto) { return contacto.nombre + " " + contacto.apellido; }

QString Linea_de_domicilio(const DatosDomicilio& domicilio) {
  QString linea = domicilio.calle;
  for (const QString* parte : {&domicilio.ciudad, &domicilio.codigopostal, &domicilio.provincia, &domicilio.pais})
    if (!parte->isEmpty()) linea += " - " + *parte;
  return linea;
}

QString Texto_de_contactos(const std::vector<DatosContacto>& contactos) {
  QString texto;
  for (const DatosContacto& contacto : contactos) texto += Linea_de_contacto(contacto) + "; ";
  return texto;
}

namespace {

QString Con_puntos_si_sigue(const QString& comienzo, bool sigue) {
  return sigue ? comienzo + QString::fromUtf8("…") : comienzo;
}

}  // namespace

QString A_la_vista(const QString& texto, int largo) {
  // For "abcdef" and 4 this gives "abcd…"; a text of exactly 4 characters comes back without the
  // ellipsis.
  return Con_puntos_si_sigue(texto.left(largo), texto.size() > largo);
}

QString A_la_vista(const Comienzo& comienzo) {
  return Con_puntos_si_sigue(Desde_1252(comienzo.bytes).left(largo_a_la_vista), !comienzo.Entero());
}
