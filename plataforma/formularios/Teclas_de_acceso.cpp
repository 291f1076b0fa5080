#include "formularios/Teclas_de_acceso.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QSet>

namespace {

// The key written after a single "&" ("&&" shows an ampersand), or none.
QChar Tecla_escrita(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return caption[i + 1].toUpper();
    ++i;
  }
  return {};
}

bool Puede_ser_tecla(QChar letra) { return (letra >= 'A' && letra <= 'Z') || (letra >= '0' && letra <= '9'); }

// What an action remembers: the caption as the program wrote it, and the
// text with the access key that was shown for it. A text that is not the
// one shown was written by the program since.
constexpr char Caption_escrito[] = "Caption_escrito";
constexpr char Texto_con_tecla[] = "Texto_con_tecla";

QString Caption_de(QAction* accion) {
  if (accion->text() != accion->property(Texto_con_tecla).toString())
    accion->setProperty(Caption_escrito, accion->text());
  return accion->property(Caption_escrito).toString();
}

// Watches a menu bar or menu, and the menus it opens, for changes of their
// items.
class Teclas_automaticas : public QObject {
public:
  explicit Teclas_automaticas(QWidget* raiz) : QObject(raiz) { Vigila(raiz); }

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    const QEvent::Type tipo = evento->type();
    if (poniendo_ || (tipo != QEvent::ActionAdded && tipo != QEvent::ActionChanged && tipo != QEvent::ActionRemoved))
      return false;
    if (QMenu* menu = static_cast<QActionEvent*>(evento)->action()->menu(); menu && tipo != QEvent::ActionRemoved)
      Vigila(menu);
    Pon_teclas(static_cast<QWidget*>(objeto));
    return false;
  }

private:
  void Vigila(QWidget* barra_o_menu) {
    barra_o_menu->installEventFilter(this);
    for (QAction* accion : barra_o_menu->actions())
      if (QMenu* menu = accion->menu()) Vigila(menu);
    Pon_teclas(barra_o_menu);
  }

  void Pon_teclas(QWidget* barra_o_menu) {
    const QList<QAction*> acciones = barra_o_menu->actions();
    QStringList captions;
    for (QAction* accion : acciones) captions << (accion->isSeparator() ? QString() : Caption_de(accion));
    const QStringList textos = Con_teclas_de_acceso(captions);
    // Each text set is a change of the item, which must not start this
    // over.
    poniendo_ = true;
    for (qsizetype i = 0; i < acciones.size(); ++i) {
      if (acciones[i]->isSeparator() || acciones[i]->text() == textos[i]) continue;
      acciones[i]->setProperty(Texto_con_tecla, textos[i]);
      acciones[i]->setText(textos[i]);
    }
    poniendo_ = false;
  }

  bool poniendo_ = false;
};

}  // namespace

QStringList Con_teclas_de_acceso(const QStringList& captions) {
  QSet<QChar> tomadas;
  for (const QString& caption : captions)
    if (const QChar tecla = Tecla_escrita(caption); !tecla.isNull()) tomadas.insert(tecla);
  QStringList con_teclas = captions;
  for (QString& caption : con_teclas) {
    if (!Tecla_escrita(caption).isNull()) continue;
    for (qsizetype i = 0; i < caption.size(); ++i) {
      // An ampersand shown is written "&&".
      if (caption[i] == '&') {
        ++i;
        continue;
      }
      const QChar tecla = caption[i].toUpper();
      if (!Puede_ser_tecla(tecla) || tomadas.contains(tecla)) continue;
      tomadas.insert(tecla);
      caption.insert(i, '&');
      break;
    }
  }
  return con_teclas;
}

void Da_teclas_de_acceso(QWidget* barra_o_menu) { new Teclas_automaticas(barra_o_menu); }
