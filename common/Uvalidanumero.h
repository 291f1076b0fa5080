#pragma once
// Numbers typed with either decimal mark.
#include <QChar>
#include <QString>
#include <optional>

QChar Separador_decimal();
bool Es_numero(const QString& texto);
// The number the text holds with the locale's decimal mark or, failing
// that, with its first "." or "," read as that mark (a study written where
// the other mark is used); none when it holds a number neither way.
std::optional<double> Numero_con_cualquier_marca(const QString& texto);
// That number, 0 when there is none.
double A_numero(const QString& texto);
