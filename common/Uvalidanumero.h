#pragma once
// Numbers typed with either decimal mark.
#include <QChar>
#include <QString>

QChar Separador_decimal();
bool Es_numero(const QString& texto);
double A_numero(const QString& texto);
