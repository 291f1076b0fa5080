/*
 * Turns the materials list's lines into the sector dialog's picker items and a calorific value per
 * upper-cased name.
 */
#include "Poder_calorifico.h"

#include "base/Conversiones.h"
#include "textos/Uvalidanumero.h"

QString Clave_de_materia(const QString& nombre) { return UpperCase(nombre); }

Materias_del_dialogo Lee_materias_del_dialogo(const QStringList& lineas) {
  Materias_del_dialogo materias;
  for (const QString& linea : lineas) {
    const qsizetype separador = linea.lastIndexOf(QChar(';'));
    const QString nombre = separador > 0 ? linea.left(separador) : QString();
    // The empty material needs a visible entry of its own in the picker.
    materias.Elementos_del_selector.append(separador == 0 ? QString(" ") : nombre);
    // For ";0", separador is 0: the picker gets " " and the key "" maps to A_numero("0") as text.
    // For a line without ";", separador is -1, so mid(0, 20) takes the line's start.
    const double valor = A_numero(linea.mid(separador + 1, 20));
    materias.Poder_calorifico[Clave_de_materia(nombre)] = FloatToStr(valor);
  }
  return materias;
}
