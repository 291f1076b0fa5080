#include "formularios/Aviso_de_recorte.h"

#include <QLocale>
#include <QWidget>

#include "formularios/Dialogos.h"

namespace {

// In groups of three, as Argentina writes them: 1.000.000.
QString Numero(qsizetype numero) { return QLocale(QLocale::Spanish, QLocale::Argentina).toString(qlonglong(numero)); }

}  // namespace

void Avisa_recorte(QWidget* campo, qsizetype entraron, qsizetype del_texto, qsizetype maximo, bool con_saltos) {
  const QString nombre = campo->accessibleName();
  const QString el_campo = nombre.isEmpty() ? QString::fromUtf8("El campo") : QString::fromUtf8("El campo «%1»").arg(nombre);
  QString texto = QString::fromUtf8("%1 guarda a lo sumo %2 caracteres").arg(el_campo, Numero(maximo));
  if (con_saltos) texto += QString::fromUtf8(", y cada salto de línea cuenta por dos");
  texto += entraron > 0 ? QString::fromUtf8(".\n\nDe los %1 caracteres del texto entraron los primeros %2; el resto "
                                            "quedó afuera.")
                              .arg(Numero(del_texto), Numero(entraron))
                        : QString::fromUtf8(".\n\nNo entró ninguno de los %1 caracteres del texto.").arg(Numero(del_texto));
  MessageBoxW(campo->window(), texto, QString::fromUtf8("Texto recortado"), MB_OK | MB_ICONINFORMATION);
}
