/*
 * Describes the program's About box as plain data for TAboutBox: window title and size, fonts,
 * rectangles, emblem, texts and the OK button. The link line shows only the host part of
 * Pagina_del_fabricante, in an underlined bold font built before the structure.
 */
#include "Acerca_de_firmario.h"

#include <QUrl>

#include "Imagenes.h"

Disenio_de_acerca_de Acerca_de_firmario() {
  QFont enlace = Fuente("MS Sans Serif", 11, true);
  enlace.setUnderline(true);
  return {
      "Acerca de Firmario Velmora",
      {389, 258},
      Fuente("MS Sans Serif", 11),
      {13, 8, 361, 198},
      {1, 2, 128, 128},
      Emblema_de_firmario(),
      {"Firmario Velmora", {159, 21, 190, 20}, Fuente("Segoe UI", 13, true)},
      {"", {159, 49, 190, 18}, Fuente("Segoe UI", 12)},
      {{"Copyright © Velmora", {159, 76, 190, 18}, Fuente("Segoe UI", 12)}},
      {QUrl(Pagina_del_fabricante).host(), {159, 101, 190, 16}, enlace},
      {"Datos de empresas clientes y proveedores para uso de los programas de Deveraz i Rarovirad en el Trabajo",
       {10, 155, 304, 36},
       Fuente("Segoe UI", 12)},
      "OK",
      {299, 218, 75, 25},
  };
}
