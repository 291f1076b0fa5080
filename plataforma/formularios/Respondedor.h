#pragma once
// Test drive: while active, no message box, file dialog or modal dialog
// waits for a person. Tests script the next answers; everything shown is
// recorded, and anything that found no scripted answer is noted as a fault.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class TForm;

struct Caja_mostrada {
  QString Titulo;
  QString Texto;
  unsigned Tipo;
  int Respuesta;
};

namespace Respondedor {

bool Activo();
// Turns the drive on with empty queues and records, or off.
void Activa(bool activo);

// The answer (IDYES, IDNO...) of the next message box. A box that offers
// one button needs none; a box with a choice and no scripted answer is a
// fault and gets its first button.
void Responde_mensaje(int respuesta);
// The next message box is shown, and the action runs inside it once it is:
// the box answers as a person's keys or clicks give it. One still open
// after ten seconds is a fault, closed without an answer.
void Al_mostrar_caja(std::function<void(QDialog& caja)> accion);
// The path that the next file dialog chooses; an empty text cancels it.
void Elige_archivo(const QString& ruta);
// Runs inside the next modal dialog once it is shown; it acts on the form as
// a person would and should leave it with a ModalResult (else mrCancel).
void Al_mostrar(std::function<void(TForm&)> accion);

const QList<Caja_mostrada>& Cajas();
const QStringList& Faltas();
// How many beeps sounded; under test they are only counted.
int Pitidos();  // answers the program asked for and no test gave
// Whether every scripted answer was used.
bool Agotado();

// Called by the platform.
int Responde_caja(const QString& titulo, const QString& texto, unsigned tipo, const QList<int>& botones);
// Whether the next message box is to be shown (Al_mostrar_caja); if so the
// box, before its loop starts, hands itself to Actua_en_caja and, once
// answered, records the answer with Anota_caja.
bool Muestra_caja();
void Actua_en_caja(QDialog& caja);
void Anota_caja(const QString& titulo, const QString& texto, unsigned tipo, int respuesta);
QString Responde_archivo(const QString& titulo);
void Actua_en_modal(TForm& formulario);
void Anota_pitido();

}  // namespace Respondedor
