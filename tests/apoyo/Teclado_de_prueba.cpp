#include "Teclado_de_prueba.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>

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
