/*
 * Checks, through real drags from another program, what a study window opens and what it refuses.
 * Each drag goes to a freshly opened window after the target's page is brought to the front. A
 * refused drop is checked against a snapshot of everything the window shows. Respondedor collects
 * the boxes shown: none may appear, or exactly the expected question. Each window is marked saved
 * before it is closed, so closing asks nothing.
 */
#include "Arrastre_a_la_ventana_de_estudio.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTest>
#include <functional>

#include "Arrastre_de_otro_programa.h"
#include "Entorno_de_prueba.h"
#include "Ventana_de_estudio_de_prueba.h"
#include "estudio/Ventana_de_estudio.h"
#include "formularios/Respondedor.h"

namespace {

// The page that holds the control is brought to the front, as a person
// does before dragging onto it.
void Muestra_la_pagina_de(QWidget* control) {
  // Walks up from the control to the top level and, in every QStackedWidget on the way, makes the
  // child on this path current, so nested pages show as well.
  for (QWidget* hijo = control; hijo->parentWidget(); hijo = hijo->parentWidget())
    if (auto paginas = qobject_cast<QStackedWidget*>(hijo->parentWidget())) paginas->setCurrentWidget(hijo);
}

// What the window shows of the study, the user's fields with it.
QStringList Lo_que_muestra(const TVentana_de_estudio& v) {
  // The snapshot compared before and after a refused drop: the project path, its name, the
  // comment, the picture path and each client field.
  QStringList visto{v.Ruta_proyecto, v.Panel1->text(), v.Memo1->Text(), v.ImgPath->Text()};
  for (const TEdit* edit : v.Edits_de_cliente) visto << edit->Text();
  return visto;
}

QString Textos_de_cajas() {
  QStringList textos;
  // Used only to say in a failure message which boxes appeared.
  for (const Caja_mostrada& caja : Respondedor::Cajas()) textos << caja.Texto;
  return textos.join("\n");
}

}  // namespace

void Comprueba_lo_que_se_suelta_desde_otro_programa(const Programa_de_estudio& programa, const QString& estudio,
                                                    const QString& carpeta) {
  const QString extension = QString(programa.Extension);
  // With extension "qf", the copy is "Arrastrado.QF", which must still open, and the other file is
  // "Arrastrado.qf.txt", whose last suffix is txt, so it must be refused.
  const QString copia = carpeta + "/Arrastrado." + extension.toUpper();
  const QString con_otra_extension = carpeta + "/Arrastrado." + extension + ".txt";
  // An ASSERT failure here returns from the whole check, since nothing below works without the
  // files.
  for (const QString& destino : {copia, con_otra_extension}) ASSERT_TRUE(QFile::copy(estudio, destino));
  const QString texto = Escribe_archivo(carpeta + "/notas.txt", "Nada de un estudio\n");
  const QString imagen = Imagen_de_prueba(carpeta + "/planta.png", 20, 20);
  const struct {
    const char* nombre;
    std::function<QWidget*(TVentana_de_estudio&)> control;
  } lugares[] = {
      {"the company field", [](TVentana_de_estudio& v) { return v.Edits_de_cliente[0]; }},
      {"the comment", [](TVentana_de_estudio& v) { return v.Memo1; }},
      {"the sector grid", [](TVentana_de_estudio& v) { return v.StringGrid1; }},
      {"the project's name", [](TVentana_de_estudio& v) { return v.Panel1; }},
      {"the picture's path", [](TVentana_de_estudio& v) { return v.ImgPath; }},
  };
  for (const auto& lugar : lugares) {
    // Five places times four files make twenty drags, each on a new window, so an earlier drop
    // cannot change what a later one starts from.
    for (const QString& archivo : {copia, texto, imagen, con_otra_extension}) {
      SCOPED_TRACE(QFileInfo(archivo).fileName().toStdString() + " onto " + lugar.nombre);
      const auto v = programa.Abre({});
      QWidget* control = lugar.control(*v);
      Muestra_la_pagina_de(control);
      const QStringList antes = Lo_que_muestra(*v);
      const std::string accion = Arrastra_archivos({archivo}, control);
      if (archivo == copia) {
        EXPECT_EQ(accion, "copia");
        EXPECT_EQ(v->Ruta_proyecto, copia);
        // The project's name shown is the dropped file's base name, without its extension.
        EXPECT_EQ(v->Panel1->text(), "Arrastrado");
        // No "file:" URL text may land in a field, as it would if the drop were taken as text.
        EXPECT_FALSE(Lo_que_muestra(*v).join('\n').contains("file:"));
        EXPECT_TRUE(v->Proyecto_guardado);
      } else {
        EXPECT_EQ(accion, "ninguna");
        EXPECT_EQ(Lo_que_muestra(*v), antes);
      }
      EXPECT_TRUE(Respondedor::Cajas().isEmpty()) << Textos_de_cajas().toStdString();
      // Marked saved so that Close asks no question and shows no box.
      v->Proyecto_guardado = true;
      v->Close();
    }
  }
  // The study is taken as the drag enters the window: one whose dragging
  // program ends at the drop, and gives nothing more, opens too.
  const auto v = programa.Abre({});
  // With Termina the dragging program ends at the drop, so everything the window needs must
  // already have been read before that.
  EXPECT_EQ(Arrastra_archivos({copia}, v->Edits_de_cliente[0], Al_soltar::Termina), "copia");
  EXPECT_EQ(v->Ruta_proyecto, copia);
  v->Close();
}

void Comprueba_la_pregunta_al_soltar_desde_otro_programa(const Programa_de_estudio& programa, const QString& estudio) {
  const struct {
    const char* nombre;
    std::function<void()> respuestas;
    bool abre;
  } casos[] = {
      {"No", [] { Respondedor::Responde_mensaje(IDNO); }, true},
      {"Sí with the save dialog cancelled",
       [] {
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo("");
       },
       false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const auto v = programa.Abre({});
    TEdit* empresa = v->Edits_de_cliente[0];
    Muestra_la_pagina_de(empresa);
    // Typing marks the project unsaved, as the ASSERT below confirms.
    QTest::keyClicks(empresa, "Cambio sin guardar");
    ASSERT_FALSE(v->Proyecto_guardado);
    // Counted first, so the check below sees exactly the one box this drop shows.
    const qsizetype cajas = Respondedor::Cajas().size();
    // The answers are queued before the drag because the question is asked while the drop is being
    // handled.
    caso.respuestas();
    Muestra_la_pagina_de(v->Memo1);
    // The drag is reported as copied even in the case where the study does not open.
    EXPECT_EQ(Arrastra_archivos({estudio}, v->Memo1), "copia");
    ASSERT_EQ(Respondedor::Cajas().size(), cajas + 1);
    EXPECT_EQ(Respondedor::Cajas().last().Texto, QString::fromUtf8("¿Guarda los cambios antes de salir?"));
    EXPECT_EQ(v->Ruta_proyecto, caso.abre ? estudio : QString());
    // The typed text remains only when the study was not opened.
    EXPECT_EQ(empresa->Text() == "Cambio sin guardar", !caso.abre);
    EXPECT_EQ(v->Proyecto_guardado, caso.abre);
    v->Proyecto_guardado = true;
    v->Close();
  }
}
