#include "formularios/Aviso_de_recorte.h"

#include <QWidget>

#include "base/Codificacion.h"
#include "base/Numeros_a_la_vista.h"
#include "formularios/Dialogos.h"
#include "formularios/Sistema.h"

namespace {

const char* const titulo = "Texto recortado";
const char* const campo_sin_nombre = "El campo";
const char* const campo_con_nombre = "El campo «%1»";
const char* const limite_de_una_linea = "%1 guarda a lo sumo %2 caracteres.";
const char* const limite_de_varias_lineas =
    "%1 guarda a lo sumo %2 caracteres, y cada salto de línea ocupa el lugar de dos.";
const char* const entraron_los_primeros =
    "De los %1 caracteres del texto entraron los primeros %2; el resto quedó afuera.";
const char* const no_entro_ninguno = "No entró ninguno de los %1 caracteres del texto.";

QString Texto(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

void Avisa_recorte(QWidget* campo, QStringView sin_recortar, qsizetype unidades_que_entraron, qsizetype maximo,
                   bool varias_lineas) {
  const qsizetype del_texto = Caracteres(sin_recortar);
  if (del_texto == 1) return MessageBeep();
  const qsizetype entraron = Caracteres(sin_recortar.left(unidades_que_entraron));
  const QString nombre = campo->accessibleName();
  const QString el_campo = nombre.isEmpty() ? Texto(campo_sin_nombre) : Texto(campo_con_nombre).arg(nombre);
  const QString limite =
      Texto(varias_lineas ? limite_de_varias_lineas : limite_de_una_linea).arg(el_campo, Numero_a_la_vista(maximo));
  const QString cuanto =
      entraron > 0 ? Texto(entraron_los_primeros).arg(Numero_a_la_vista(del_texto), Numero_a_la_vista(entraron))
                   : Texto(no_entro_ninguno).arg(Numero_a_la_vista(del_texto));
  MessageBoxW(campo->window(), limite + "\n\n" + cuanto, Texto(titulo), MB_OK | MB_ICONINFORMATION);
}
