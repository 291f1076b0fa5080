/*
 * Writes whole numbers in the Spanish (Argentina) locale's form.
 */
#include "base/Numeros_a_la_vista.h"

QLocale Locale_de_las_cajas() { return QLocale(QLocale::Spanish, QLocale::Argentina); }

QString Numero_a_la_vista(qint64 numero) { return Locale_de_las_cajas().toString(numero); }
