#pragma once
// How a command of the launcher (an export, an import) that failed ends:
// with the boxes that say why, which the window shows.
#include <QByteArray>
#include <QString>
#include <exception>
#include <vector>

// One message box to show, with the error icon.
struct Caja_de_error {
  QString Texto;
  QString Titulo;
};

// A command that failed and ended: the boxes to show, in this order.
class Fallo_de_sincronizacion : public std::exception {
public:
  explicit Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas);
  const char* what() const noexcept override { return texto_.constData(); }
  std::vector<Caja_de_error> Cajas;

private:
  QByteArray texto_;
};
