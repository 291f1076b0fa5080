#pragma once
// Numbers as the suite's boxes write them, as Argentina does: thousands in
// groups of three after a point, a decimal comma (1.000.000, 1.834,6).
#include <QLocale>
#include <QString>

QLocale Locale_de_las_cajas();
QString Numero_a_la_vista(qint64 numero);
