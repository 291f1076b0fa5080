#include "formularios/Respondedor.h"

#include <deque>

#include "formularios/Formulario.h"

namespace Respondedor {
namespace {

struct Estado {
  bool activo = false;
  std::deque<int> respuestas;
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
  estado() = Estado{};
  estado().activo = activo;
}

void Responde_mensaje(int respuesta) { estado().respuestas.push_back(respuesta); }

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
  int respuesta = botones.first();
  if (!e.respuestas.empty()) {
    respuesta = e.respuestas.front();
    e.respuestas.pop_front();
  } else if (botones.size() > 1) {
    e.faltas << "Caja sin respuesta: " + titulo + " / " + texto;
  }
  e.cajas << Caja_mostrada{titulo, texto, tipo, respuesta};
  return respuesta;
}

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
