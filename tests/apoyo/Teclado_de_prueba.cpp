/*
 * Drives message boxes, menus, check lists and grids with QTest key clicks, the way a person
 * would. The box helpers only register a handler with Respondedor, so they must be called before
 * the code that shows the box. The menu helpers find the menu that a key just opened through the
 * application's active popup, and close it again when they only read it.
 */
#include "Teclado_de_prueba.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "formularios/Rejilla.h"
#include "formularios/Respondedor.h"

namespace {

// Where a person's key lands in a box: on the button that has the focus.
void Teclea(QDialog& caja, Qt::Key tecla) { QTest::keyClick(caja.focusWidget() ? caja.focusWidget() : &caja, tecla); }

// Recurses into submenus, so nested menus come out as nested brackets.
QString Items_de(const QMenu* menu) {
  QStringList items;
  for (const QAction* accion : menu->actions()) {
    if (accion->isSeparator())
      items << "-";
    else if (const QMenu* submenu = accion->menu())
      items << accion->text() + " (" + Items_de(submenu) + ")";
    else
      items << accion->text();
  }
  return items.join(", ");
}

}  // namespace

void Teclea_en_la_caja(Qt::Key tecla) {
  Respondedor::Al_mostrar_caja([tecla](QDialog& caja) { Teclea(caja, tecla); });
}

void Esc_y_cierre_en_la_caja(Qt::Key tecla, const std::function<void()>& mientras_abierta) {
  Respondedor::Al_mostrar_caja([tecla, mientras_abierta](QDialog& caja) {
    Teclea(caja, Qt::Key_Escape);
    // What the window manager asks of a window on its close button.
    if (caja.isVisible()) caja.windowHandle()->close();
    // Returns when Esc or the window close already took the box down; only a box still shown gets
    // the callback and then the chosen key.
    if (!caja.isVisible()) return;
    mientras_abierta();
    Teclea(caja, tecla);
  });
}

QStringList Menus_de(const QMenuBar* barra) {
  QStringList menus;
  for (const QAction* accion : barra->actions()) menus << accion->text() + ": " + Items_de(accion->menu());
  return menus;
}

QMenu* Menu_abierto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QString Menu_que_abre(QWidget* control, Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
  QTest::keyClick(control, tecla, modificadores);
  QMenu* menu = Menu_abierto();
  if (!menu) return {};
  menu->close();
  return menu->title();
}

QStringList Menus_que_abre_con_alt(QWidget* control, const QMenuBar* barra) {
  QStringList abiertos;
  for (const QAction* accion : barra->actions()) {
    const QKeySequence tecla = QKeySequence::mnemonic(accion->text());
    // A caption with no access key gives an empty entry and types nothing; with one, such as
    // "&Archivo", Alt+A is typed.
    abiertos << (tecla.isEmpty() ? QString() : Menu_que_abre(control, tecla[0].key(), Qt::AltModifier));
  }
  return abiertos;
}

bool Elige_del_menu(QWidget* control, Qt::Key menu, Qt::Key item) {
  QTest::keyClick(control, menu, Qt::AltModifier);
  if (!Menu_abierto()) return false;
  QTest::keyClick(Menu_abierto(), item);
  return true;
}

void Tilda(QListWidget* lista, int fila) {
  lista->setCurrentRow(fila);
  QTest::keyClick(lista, Qt::Key_Space);
}

void Ve_a_la_columna(TStringGrid* rejilla, int columna) {
  // Stepping at most ColCount times ends the loop even when the arrows cannot reach the column.
  for (int pasos = rejilla->ColCount(); pasos > 0 && rejilla->Col() != columna; --pasos)
    QTest::keyClick(rejilla, rejilla->Col() < columna ? Qt::Key_Right : Qt::Key_Left);
}
