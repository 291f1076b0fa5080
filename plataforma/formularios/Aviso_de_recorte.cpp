#include "formularios/Aviso_de_recorte.h"

#include <QWidget>

#include "base/Codificacion.h"
#include "base/Numeros_a_la_vista.h"
#include "formularios/Dialogos.h"
#include "formularios/Sistema.h"

void Avisa_recorte(QWidget* campo, QStringView recortado, qsizetype cabe, qsizetype maximo, bool con_saltos) {
  if (Bytes_en_1252(recortado) == 1) return MessageBeep();
  const qsizetype entraron = Bytes_en_1252(recortado.left(cabe), con_saltos);
  const qsizetype del_texto = Bytes_en_1252(recortado, con_saltos);
  const QString nombre = campo->accessibleName();
  const QString el_campo = nombre.isEmpty() ? QString::fromUtf8("El campo") : QString::fromUtf8("El campo «%1»").arg(nombre);
  QString texto = QString::fromUtf8("%1 guarda a lo sumo %2 caracteres").arg(el_campo, Numero_a_la_vista(maximo));
  if (con_saltos) texto += QString::fromUtf8(", y cada salto de línea cuenta por dos");
  texto += entraron > 0 ? QString::fromUtf8(".\n\nDe los %1 caracteres del texto entraron los primeros %2; el resto "
                                            "quedó afuera.")
                              .arg(Numero_a_la_vista(del_texto), Numero_a_la_vista(entraron))
                        : QString::fromUtf8(".\n\nNo entró ninguno de los %1 caracteres del texto.").arg(Numero_a_la_vista(del_texto));
  MessageBoxW(campo->window(), texto, QString::fromUtf8("Texto recortado"), MB_OK | MB_ICONINFORMATION);
}
