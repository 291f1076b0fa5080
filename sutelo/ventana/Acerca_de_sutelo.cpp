/*
 * Builds the About box's design for Sutelo: title, window size, fonts, the emblem, and the text
 * and rectangle of each label, the maker's link and the OK button, all in fixed pixel positions.
 */
#include "ventana/Acerca_de_sutelo.h"

#include <QUrl>

#include "ventana/Imagenes.h"

Disenio_de_acerca_de Acerca_de_sutelo() {
  const QFont rotulo = Fuente("MS Sans Serif", 11);
  QFont enlace = Fuente("MS Sans Serif", 11, true);
  // The link is bold and underlined, which sets it apart from the plain `rotulo` labels.
  enlace.setUnderline(true);
  Disenio_de_acerca_de disenio{
      "Acerca de Sutelo Velmora",
      {389, 258},
      Fuente("Segoe UI", 12),
      {13, 8, 361, 198},
      {3, 2, 128, 128},
      Emblema_de_sutelo(),
      {"Sutelo Velmora", {159, 18, 190, 16}, rotulo},
      {"", {159, 73, 190, 16}, rotulo},
      {{"Copyright © Velmora", {159, 92, 190, 16}, rotulo}},
      {QUrl(Pagina_del_fabricante).host(), {159, 117, 190, 16}, enlace},
      {"Interfaz de acceso a los módulos de Cálulo, Presupuestos e Informes", {32, 152, 284, 36}, rotulo},
      "OK",
      {299, 218, 75, 25},
  };
  // Set after the aggregate initializer, so this label and its bold font replace whatever the
  // initializer left in Subtitulo.
  disenio.Subtitulo = Rotulo_de_acerca_de{"Interfaz de acceso", {159, 37, 190, 16}, Fuente("MS Sans Serif", 11, true)};
  return disenio;
}
