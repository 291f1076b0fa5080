#pragma once
// Fixture of the tests that drive Evacor's main window (Agrega_sector and
// the other helpers both main windows' tests share are in
// Ventana_de_estudio_de_prueba.h).
#include <QFile>
#include <QTest>
#include <memory>

#include "Bloque_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "UInterfaz.h"
#include "Ventana_de_estudio_de_prueba.h"

class Ventana_de_evacor : public Prueba_de_formulario {
protected:
  static std::unique_ptr<TFInterfaz> Abre(const QStringList& argumentos = {}) {
    return Abre_ventana<TFInterfaz>(argumentos);
  }

  static QStringList Fila(const TFInterfaz& v, int fila) { return Fila_de(v, fila); }

  static QStringList Bloque(int sector, const QString& personas) { return Bloque_de_prueba(sector, personas); }

  static QByteArray Bytes(const QString& ruta) {
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll();
  }

  static void Escribe_bytes(const QString& ruta, const QByteArray& bytes) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) ADD_FAILURE() << ruta.toStdString();
    archivo.write(bytes);
  }

  QString Imagen_de_prueba(const QString& nombre, int ancho, int alto) {
    return ::Imagen_de_prueba(carpeta.Ruta(nombre), ancho, alto);
  }

  // The keyboard's focus on the control, in the active window, as after a
  // person's click: a dialog that was shown may have taken both.
  static void Enfoca(TFInterfaz& v, QWidget* control) {
    QApplication::setActiveWindow(&v);
    control->setFocus();
  }

  // Closes the window with nothing left for the close question.
  static void Cierra(TFInterfaz& v) {
    v.Proyecto_guardado = true;
    v.Close();
  }

  // The texts of the boxes shown so far.
  static QStringList Textos_de_cajas() {
    QStringList textos;
    for (const auto& caja : Respondedor::Cajas()) textos << caja.Titulo + ": " + caja.Texto;
    return textos;
  }
};
