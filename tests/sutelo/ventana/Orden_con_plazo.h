#pragma once
// A command of the launcher's menu run within the tests' deadline: one that
// has not ended by then fails the test, saying so, and is cancelled as the
// user would, from its progress window.
#include <QAction>
#include <QMetaObject>
#include <string>

#include "Espera_de_prueba.h"
#include "ventana/Lanzadera.h"
#include "ventana/Progreso.h"

inline void Ordena_con_plazo(TFormPpal& ventana, QAction* comando) {
  const Plazo_de_espera plazo(
      "the launcher's command \"" + comando->text().remove('&').toStdString() + "\" never ended", [&ventana] {
        QMetaObject::invokeMethod(
            &ventana,
            [&ventana] {
              for (TFormProgreso* progreso : ventana.findChildren<TFormProgreso*>()) progreso->Cancelar1Click(nullptr);
            },
            Qt::QueuedConnection);
      });
  comando->trigger();
}
