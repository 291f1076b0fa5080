#pragma once
// Fixture of the tests of "Generar Informe": a desktop whose PDF reader is
// a fake that writes down what it opens, unless a test takes it away.
#include <QImage>
#include <memory>

#include "Lector_falso.h"
#include "Mime_falso.h"
#include "Prueba_de_formulario.h"

class Prueba_de_informe : public Prueba_de_formulario {
protected:
  // Every box shown so far, as "caption | text".
  QStringList Cajas() const {
    QStringList cajas;
    for (const Caja_mostrada& caja : Respondedor::Cajas()) cajas << caja.Titulo + " | " + caja.Texto;
    return cajas;
  }

  // A blue picture of that size in the test's folder; its kind follows
  // the name's extension.
  QString Imagen(const QString& nombre, int ancho, int alto) const {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    const QString ruta = carpeta.Ruta(nombre);
    EXPECT_TRUE(imagen.save(ruta));
    return ruta;
  }

  // The desktop has no application for PDF files.
  void Sin_lector_de_pdf() {
    mime.reset();
    mime = std::make_unique<Mime_falso>(carpeta.Ruta(), "");
  }

  Lector_falso lector{carpeta.Ruta()};
  std::unique_ptr<Mime_falso> mime = std::make_unique<Mime_falso>(carpeta.Ruta(), "lector.desktop");
};
