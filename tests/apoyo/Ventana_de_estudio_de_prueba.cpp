#include "Ventana_de_estudio_de_prueba.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTabBar>
#include <QTest>

#include "Teclado_de_prueba.h"
#include "UAgregarSector.h"
#include "UEntidades.h"
#include "Ventana_de_estudio.h"
#include "base/Carpetas.h"
#include "formularios/Paginas.h"
#include "formularios/Respondedor.h"

QStringList Fila_de(const TVentana_de_estudio& ventana, int fila) {
  QStringList celdas;
  for (int columna = 0; columna < ventana.StringGrid1->ColCount(); ++columna)
    celdas << ventana.StringGrid1->Cells(columna, fila);
  return celdas;
}

void Agrega_sector(TVentana_de_estudio& ventana, const QString& nombre) {
  Respondedor::Al_mostrar([nombre](TForm& f) {
    auto& dialogo = dynamic_cast<TFAgregar&>(f);
    dialogo.Edit2->SetText(nombre);
    QTest::keyClick(dialogo.Edit2, Qt::Key_Return);
  });
  ventana.Agrega_sector();
}

std::vector<Cambio_de_pagina> Cambios_de_pagina(TPageControl* paginas) {
  QTabBar* pestanias = paginas->tabBar();
  const auto clic = [pestanias](int pagina) {
    return [pestanias, pagina] {
      QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(pagina).center());
    };
  };
  return {
      {"Ctrl+Tab", [paginas] { QTest::keyClick(paginas, Qt::Key_Tab, Qt::ControlModifier); }, 1},
      {"Right on the tabs", [pestanias] { QTest::keyClick(pestanias, Qt::Key_Right); }, 2},
      {"Ctrl+Shift+Tab",
       [paginas] { QTest::keyClick(paginas, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, 1},
      {"Left on the tabs", [pestanias] { QTest::keyClick(pestanias, Qt::Key_Left); }, 0},
      {"a click", clic(1), 1},
      {"another click", clic(2), 2},
  };
}

void Comprueba_la_pregunta_al_cerrar(const std::function<std::unique_ptr<TVentana_de_estudio>()>& abre_con_un_cambio,
                                     const QString& ruta) {
  struct Caso {
    const char* nombre;
    std::function<void()> respuestas;
    bool cierra;
    bool escrito;
  };
  const Caso casos[] = {
      {"No closes without saving", [] { Respondedor::Responde_mensaje(IDNO); }, true, false},
      {"\"n\" typed in the question is No", [] { Teclea_en_la_caja(Qt::Key_N); }, true, false},
      {"Sí with the dialog cancelled stays open",
       [] {
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo("");
       },
       false, false},
      {"Sí with a file saves and closes",
       [&] {
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo(ruta);
       },
       true, true},
  };
  const qsizetype antes = Respondedor::Cajas().size();
  for (const Caso& caso : casos) {
    QFile::remove(ruta);
    const auto v = abre_con_un_cambio();
    caso.respuestas();
    v->Close();
    EXPECT_EQ(!v->isVisible(), caso.cierra) << caso.nombre;
    EXPECT_EQ(Existe_archivo(ruta), caso.escrito) << caso.nombre;
    v->Proyecto_guardado = true;
    v->Close();
  }
  const auto sin_cambios = abre_con_un_cambio();
  sin_cambios->Proyecto_guardado = true;
  sin_cambios->Close();
  EXPECT_FALSE(sin_cambios->isVisible());
  EXPECT_EQ(Respondedor::Cajas().size() - antes, std::size(casos)) << "an unchanged study closes without a question";
}

QString Imagen_de_prueba(const QString& ruta, int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  EXPECT_TRUE(imagen.save(ruta)) << ruta.toStdString();
  return ruta;
}

void Elige_la_unica_empresa(TFormEntidades& directorio) {
  ASSERT_EQ(directorio.ListBox1->count(), 1);
  directorio.ListBox1->setCurrentRow(0);
  directorio.ListBox1Click(directorio.ListBox1);
  directorio.ListBox2->setCurrentRow(0);
  emit directorio.ListBox2->itemClicked(directorio.ListBox2->item(0));
  directorio.BAceptar->Click();
}
