/*
 * Keeps one table that maps each client tag to its member of Datos_del_cliente and to a width.
 * Both the writer and the line reader walk that table in file order. Writing ignores the widths;
 * reading tries each tag against a line until one begins it.
 */
#include "estudio/Cabecera_de_cliente.h"

#include "estudio/Lineas_de_estudio.h"

// The CUIT width comes from the caller; every other width is fixed here. A 250-character company
// name, for example, reads back as its first 200 characters.
Campos_de_cliente Campos_de_cliente_con(qsizetype ancho_de_cuit) {
  return {{
      {"<empresa>", &Datos_del_cliente::Empresa, 200},
      {"<CUIT>", &Datos_del_cliente::CUIT, ancho_de_cuit},
      {"<direccion>", &Datos_del_cliente::Direccion, 200},
      {"<localidad>", &Datos_del_cliente::Localidad, 200},
      {"<fecha de relevamiento>", &Datos_del_cliente::Fecha_de_relevamiento, 80},
      {"<fecha de confeccion>", &Datos_del_cliente::Fecha_de_confeccion, 80},
      {"<confeccionado por>", &Datos_del_cliente::Confeccionado_por, 80},
      {"<firmado por>", &Datos_del_cliente::Firmado_por, 80},
  }};
}

QStringList Lineas_de_cliente(const Datos_del_cliente& cliente) {
  QStringList lineas;
  // The widths play no part in writing.
  for (const Campo_de_cliente& campo : Campos_de_cliente_con(0))
    lineas << Linea_etiquetada(campo.Etiqueta, cliente.*campo.Valor);
  return lineas;
}

bool Lee_linea_de_cliente(const QString& linea, const Campos_de_cliente& campos, Datos_del_cliente& cliente) {
  for (const Campo_de_cliente& campo : campos) {
    // Tags are tried in table order, and the first one that begins the line takes it. No tag here
    // is a prefix of another, so the order never decides.
    if (const auto valor = Valor_de_etiqueta(linea, campo.Etiqueta, campo.Maximo)) {
      cliente.*campo.Valor = *valor;
      return true;
    }
  }
  // The line is left for the caller's own header tags.
  return false;
}
