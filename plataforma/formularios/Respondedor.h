#pragma once
// Test drive: while active, no message box, file dialog or modal dialog
// waits for a person. Tests script the next answers; everything shown is
// recorded, and anything that found no scripted answer is noted as a fault.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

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
QString Responde_archivo(const QString& titulo);
void Actua_en_modal(TForm& formulario);
void Anota_pitido();

}  // namespace Respondedor
