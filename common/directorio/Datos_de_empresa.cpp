#include "directorio/Datos_de_empresa.h"

bool Contacto_vacio(const DatosContacto& contacto) { return contacto.nombre.isEmpty() && contacto.apellido.isEmpty(); }

bool Domicilio_vacio(const DatosDomicilio& domicilio) {
  return domicilio.calle.isEmpty() && domicilio.ciudad.isEmpty() && domicilio.codigopostal.isEmpty() &&
         domicilio.provincia.isEmpty() && domicilio.pais.isEmpty();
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

QString A_la_vista(const QString& texto) { return texto.left(largo_a_la_vista); }
