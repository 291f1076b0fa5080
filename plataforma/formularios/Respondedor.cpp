/*
 * One process-wide state, reached through estado(), holds the scripted answers and the records,
 * and every function reads or changes it. Tests queue answers for message boxes, file dialogs and
 * modal forms, and each queue is taken front first. The platform's calls pop those answers, record
 * the boxes and beeps, and list as faults the prompts that found no answer.
 */
#include "formularios/Respondedor.h"

#include <QTimer>
#include <deque>

#include "formularios/Formulario.h"

namespace Respondedor {
namespace {

// A box's answer, or the action that answers it in the box shown.
struct Respuesta_de_caja {
  int id = 0;
  std::function<void(QDialog&)> accion;
};

struct Estado {
  bool activo = false;
  // Plain answers and box actions share this queue, so they are used in the order they were
  // pushed.
  std::deque<Respuesta_de_caja> respuestas;
  std::deque<QString> archivos;
  std::deque<std::function<void(TForm&)>> acciones;
  QList<Caja_mostrada> cajas;
  QStringList faltas;
  int pitidos = 0;
};

Estado& estado() {
  static Estado unico;
  return unico;
}

}  // namespace

bool Activo() { return estado().activo; }

void Activa(bool activo) {
  // Assigning a fresh Estado empties the queues, the records and the beep count, whether the drive
  // is turned on or off.
  estado() = Estado{};
  estado().activo = activo;
}

void Responde_mensaje(int respuesta) { estado().respuestas.push_back({respuesta, {}}); }

void Al_mostrar_caja(std::function<void(QDialog&)> accion) { estado().respuestas.push_back({0, std::move(accion)}); }

void Elige_archivo(const QString& ruta) { estado().archivos.push_back(ruta); }

void Al_mostrar(std::function<void(TForm&)> accion) { estado().acciones.push_back(std::move(accion)); }

const QList<Caja_mostrada>& Cajas() { return estado().cajas; }

const QStringList& Faltas() { return estado().faltas; }

int Pitidos() { return estado().pitidos; }

void Anota_pitido() { ++estado().pitidos; }

bool Agotado() {
  return estado().respuestas.empty() && estado().archivos.empty() && estado().acciones.empty();
}

int Responde_caja(const QString& titulo, const QString& texto, unsigned tipo, const QList<int>& botones) {
  Estado& e = estado();
  // With nothing queued, the answer is the first button, so botones must not be empty. For
  // example, {IDYES, IDNO} with an empty queue gives IDYES and a fault, while {IDOK} gives IDOK
  // with no fault.
  int respuesta = botones.first();
  if (!e.respuestas.empty()) {
    respuesta = e.respuestas.front().id;
    e.respuestas.pop_front();
  } else if (botones.size() > 1) {
    e.faltas << "Caja sin respuesta: " + titulo + " / " + texto;
  }
  Anota_caja(titulo, texto, tipo, respuesta);
  return respuesta;
}

bool Muestra_caja() {
  const Estado& e = estado();
  // Only the front entry counts, so a plain answer queued ahead hides a later action.
  return !e.respuestas.empty() && e.respuestas.front().accion;
}

void Actua_en_caja(QDialog& caja) {
  Estado& e = estado();
  auto accion = std::move(e.respuestas.front().accion);
  e.respuestas.pop_front();
  // A zero timeout runs the action inside the box's own event loop, which has not started when the
  // box is handed over.
  QTimer::singleShot(0, &caja, [&caja, accion] { accion(caja); });
  // Both timers use the box as their context, so neither fires once the box is destroyed.
  QTimer::singleShot(10000, &caja, [&caja] {
    estado().faltas << "Caja que la prueba dejó abierta: " + caja.windowTitle();
    caja.done(0);
  });
}

void Anota_caja(const QString& titulo, const QString& texto, unsigned tipo, int respuesta) {
  estado().cajas << Caja_mostrada{titulo, texto, tipo, respuesta};
}

// A scripted cancel and a missing answer both give an empty path; only a missing answer is noted
// as a fault.
QString Responde_archivo(const QString& titulo) {
  Estado& e = estado();
  if (e.archivos.empty()) {
    e.faltas << "Diálogo de archivo sin respuesta: " + titulo;
    return {};
  }
  QString ruta = e.archivos.front();
  e.archivos.pop_front();
  return ruta;
}

void Actua_en_modal(TForm& formulario) {
  Estado& e = estado();
  if (e.acciones.empty()) {
    e.faltas << "Diálogo modal sin acción: " + formulario.Caption();
    return;
  }
  auto accion = std::move(e.acciones.front());
  e.acciones.pop_front();
  accion(formulario);
}

}  // namespace Respondedor
