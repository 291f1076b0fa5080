/*
 * Builds the information box a field shows when text put in at once had to be cut to fit. The
 * first paragraph states the limit, worded for the notes' box or for a one-line field. It names
 * the field by its accessible name when it has one. The second paragraph says how much went in,
 * worded differently for a dragged text.
 */
#include "formularios/Aviso_de_recorte.h"

#include <QWidget>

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
const char* const entraron_los_primeros_arrastrados =
    "De los %1 caracteres del texto arrastrado se copiaron los primeros %2; el texto arrastrado sigue entero "
    "donde estaba.";
const char* const no_entro_ninguno_arrastrado =
    "No entró ninguno de los %1 caracteres del texto arrastrado; el texto sigue entero donde estaba.";

// The strings hold accented characters, so they are read as UTF-8.
QString Texto(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

void Avisa_recorte(QWidget* campo, const Entrada_en_campo& entrada, qsizetype maximo, Clase_de_campo clase,
                   bool arrastrado) {
  const qsizetype del_texto = entrada.caracteres;
  // A single character only beeps. MessageBeep returns void, so this return yields nothing.
  if (del_texto == 1) return MessageBeep();
  const qsizetype entraron = entrada.caracteres_que_entran;
  const QString nombre = campo->accessibleName();
  const QString el_campo = nombre.isEmpty() ? Texto(campo_sin_nombre) : Texto(campo_con_nombre).arg(nombre);
  const QString limite = Texto(clase == Clase_de_campo::notas ? limite_de_varias_lineas : limite_de_una_linea)
                             .arg(el_campo, Numero_a_la_vista(maximo));
  // Example: a 120-character paste that took 80 reads "De los 120 caracteres del texto entraron
  // los primeros 80". With 0 taken, the shorter form shows only the total.
  const QString cuanto =
      entraron > 0
          ? Texto(arrastrado ? entraron_los_primeros_arrastrados : entraron_los_primeros)
                .arg(Numero_a_la_vista(del_texto), Numero_a_la_vista(entraron))
          : Texto(arrastrado ? no_entro_ninguno_arrastrado : no_entro_ninguno).arg(Numero_a_la_vista(del_texto));
  // The box is owned by the field's window, not by the field.
  MessageBoxW(campo->window(), limite + "\n\n" + cuanto, Texto(titulo), MB_OK | MB_ICONINFORMATION);
}
