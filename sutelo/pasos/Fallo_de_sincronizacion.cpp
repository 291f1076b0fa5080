/*
 * Joins the boxes into the text of what(), one "Titulo: Texto" line for each box.
 */
#include "pasos/Fallo_de_sincronizacion.h"

#include <QStringList>

Fallo_de_sincronizacion::Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas) : Cajas(std::move(cajas)) {
  QStringList textos;
  for (const Caja_de_error& caja : Cajas) textos << caja.Titulo + ": " + caja.Texto;
  // Kept as a member so that the pointer what() returns stays valid.
  texto_ = textos.join("\n").toUtf8();
}
