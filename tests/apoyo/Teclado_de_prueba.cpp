#include "Teclado_de_prueba.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "formularios/Rejilla.h"
#include "formularios/Respondedor.h"

void Teclea_en_la_caja(Qt::Key tecla) {
  Respondedor::Al_mostrar_caja([tecla](QDialog& caja) {
    QTest::keyClick(caja.focusWidget() ? caja.focusWidget() : &caja, tecla);
  });
}

QMenu* Menu_abierto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QString Menu_que_abre(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
  QTest::keyClick(control, tecla, modificadores);
  QMenu* menu = Menu_abierto();
  if (!menu) return {};
  menu->close();
  return menu->title();
}

void Tilda(QListWidget* lista, int fila) {
  lista->setCurrentRow(fila);
  QTest::keyClick(lista, Qt::Key_Space);
}

void Ve_a_la_columna(TStringGrid* rejilla, int columna) {
  for (int pasos = rejilla->ColCount(); pasos > 0 && rejilla->Col() != columna; --pasos)
    QTest::keyClick(rejilla, rejilla->Col() < columna ? Qt::Key_Right : Qt::Key_Left);
}
