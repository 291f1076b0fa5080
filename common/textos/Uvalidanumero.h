#pragma once
// Numbers typed with either decimal mark.
#include <QChar>
#include <QString>
#include <optional>

QChar Separador_decimal();
bool Es_numero(const QString& texto);
// The number, written with the locale's decimal mark or with the other one
// of "." and ","; none when the text holds no number.
std::optional<double> Numero_de(const QString& texto);
// Numero_de, 0 for a text that holds no number.
double A_numero(const QString& texto);
