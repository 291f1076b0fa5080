#pragma once
// The client data of a study, the same in both programs: what the page
// "Datos del Cliente" holds, the project files keep after their header tags
// and the reports print on their cover.
#include <QString>

struct Datos_del_cliente {
  QString Empresa;
  QString CUIT;
  QString Direccion;
  QString Localidad;
  QString Fecha_de_relevamiento;
  QString Fecha_de_confeccion;
  QString Confeccionado_por;
  QString Firmado_por;

  bool operator==(const Datos_del_cliente&) const = default;
};
