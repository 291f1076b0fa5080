#pragma once
// The client data at the head of both programs' project files, one tagged
// line per field in this order:
//
//   <empresa>Panadería La Espiga S.R.L.
//   <CUIT>30-71234567-9
//   <direccion>Av. Belgrano 1450
//   <localidad>San Miguel de Tucumán
//   <fecha de relevamiento>12/03/2024
//   <fecha de confeccion>20/03/2024
//   <confeccionado por>Lic. Martín Ibáñez
//   <firmado por>Ing. Sofía Núñez
//
// The readers take at most a fixed number of characters of each value; the
// client page limits its edits to the same widths.
#include <QString>
#include <QStringList>
#include <array>

#include "estudio/Datos_del_cliente.h"

struct Campo_de_cliente {
  const char* Etiqueta;
  QString Datos_del_cliente::*Valor;
  qsizetype Maximo;
};
using Campos_de_cliente = std::array<Campo_de_cliente, 8>;

// The eight fields in the order of the file and of the page. The programs
// differ only in how much of the tax identification they read back.
Campos_de_cliente Campos_de_cliente_con(qsizetype ancho_de_cuit);

// The eight lines, each line break inside a value written as a blank.
QStringList Lineas_de_cliente(const Datos_del_cliente& cliente);

// Takes the line into the field whose tag begins it, cut to the field's
// width; false when no client tag begins it.
bool Lee_linea_de_cliente(const QString& linea, const Campos_de_cliente& campos, Datos_del_cliente& cliente);
