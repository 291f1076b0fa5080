#include "Textos_que_no_caben.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QToolButton>
#include <optional>

#include <gtest/gtest.h>

#include "formularios/Formulario.h"
#include "formularios/Rejilla.h"

namespace {

QString No_cabe(const QString& texto, const QSize& necesita, const QSize& tiene) {
  return QString("%1 (needs %2 x %3, has %4 x %5 pixels)")
      .arg(texto)
      .arg(necesita.width())
      .arg(necesita.height())
      .arg(tiene.width())
      .arg(tiene.height());
}

// What a caption shows: its "&" marks the access key and is not drawn.
QString Sin_marca_de_tecla(QString texto) {
  return texto.replace(QRegularExpression("&(.)"), "\\1");
}

// The place a control keeps for its text, how it aligns the text there,
// and the size the text needs.
struct Lugar_de_texto {
  QString Texto;
  QRect Lugar;
  Qt::Alignment Alineacion;
  QSize Necesita;
};

std::optional<Lugar_de_texto> De_rotulo(const QLabel* rotulo) {
  if (rotulo->text().isEmpty() || !rotulo->pixmap().isNull()) return std::nullopt;
  const int margen = rotulo->margin(), sangria = std::max(rotulo->indent(), 0);
  const QRect lugar = rotulo->contentsRect().adjusted(margen + sangria, margen, -margen - sangria, -margen);
  const int banderas = rotulo->wordWrap() ? Qt::TextWordWrap : 0;
  QSize necesita = rotulo->fontMetrics().boundingRect(lugar, banderas, rotulo->text()).size();
  // Centred text may pass each edge by a pixel: the glyphs' own side
  // bearings are blank.
  if (rotulo->alignment() & Qt::AlignHCenter) necesita.rwidth() -= 2;
  return Lugar_de_texto{rotulo->text(), lugar, rotulo->alignment(), necesita};
}

std::optional<Lugar_de_texto> De_boton(const QAbstractButton* boton) {
  if (boton->text().isEmpty()) return std::nullopt;
  QSize necesita = boton->fontMetrics().size(Qt::TextShowMnemonic, boton->text());
  QStyleOptionButton opcion;
  opcion.initFrom(boton);
  opcion.text = boton->text();
  QRect lugar;
  Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
  if (qobject_cast<const QCheckBox*>(boton)) {
    lugar = boton->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, boton);
  } else if (qobject_cast<const QRadioButton*>(boton)) {
    lugar = boton->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcion, boton);
  } else if (auto herramienta = qobject_cast<const QToolButton*>(boton)) {
    lugar = boton->rect().adjusted(2, 2, -2, -2);  // inside its frame
    alineacion = Qt::AlignCenter;
    if (!boton->icon().isNull()) {
      switch (herramienta->toolButtonStyle()) {
        case Qt::ToolButtonTextOnly: break;
        case Qt::ToolButtonTextUnderIcon: necesita.rheight() += boton->iconSize().height(); break;
        case Qt::ToolButtonTextBesideIcon: necesita.rwidth() += boton->iconSize().width() + 4; break;
        default: return std::nullopt;  // its picture alone
      }
    }
  } else {
    lugar = boton->style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, boton);
    if (!boton->icon().isNull()) necesita.rwidth() += boton->iconSize().width() + 4;
    alineacion = Qt::AlignCenter;
  }
  return Lugar_de_texto{Sin_marca_de_tecla(boton->text()), lugar, alineacion, necesita};
}

// An edit's line is its place for text whatever it holds now; a text longer
// than the line scrolls in it.
Lugar_de_texto De_edit(const QLineEdit* edit) {
  QStyleOptionFrame opcion;
  opcion.initFrom(edit);
  opcion.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, edit) : 0;
  const QRect lugar = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, edit);
  const QString texto = edit->text().isEmpty() ? QString("edit at %1, %2").arg(edit->x()).arg(edit->y()) : edit->text();
  const int ancho = std::clamp(edit->fontMetrics().horizontalAdvance(edit->text()), 1, std::max(lugar.width(), 1));
  return Lugar_de_texto{texto, lugar, edit->alignment(), QSize(ancho, edit->fontMetrics().height())};
}

std::optional<Lugar_de_texto> De_grupo(const QGroupBox* grupo) {
  if (grupo->title().isEmpty()) return std::nullopt;
  QStyleOptionGroupBox opcion;
  opcion.initFrom(grupo);
  opcion.text = grupo->title();
  opcion.subControls = QStyle::SC_GroupBoxLabel;
  // The style makes the caption's place as wide as its text: only the box's
  // edge can cut it.
  const QRect lugar = grupo->style()->subControlRect(QStyle::CC_GroupBox, &opcion, QStyle::SC_GroupBoxLabel, grupo);
  // Blanks after the caption are nothing to see.
  const QString titulo = grupo->title().trimmed();
  return Lugar_de_texto{Sin_marca_de_tecla(titulo), lugar, Qt::AlignCenter,
                        grupo->fontMetrics().size(Qt::TextShowMnemonic, titulo)};
}

std::optional<Lugar_de_texto> De_control(const QWidget* control) {
  if (auto rotulo = qobject_cast<const QLabel*>(control)) return De_rotulo(rotulo);
  if (auto boton = qobject_cast<const QAbstractButton*>(control)) return De_boton(boton);
  if (auto edit = qobject_cast<const QLineEdit*>(control)) return De_edit(edit);
  if (auto grupo = qobject_cast<const QGroupBox*>(control)) return De_grupo(grupo);
  return std::nullopt;
}

// Content that scrolls inside a view is meant to be cut by it.
bool Dentro_de_una_vista(const QWidget* control, const QWidget* ventana) {
  for (const QWidget* w = control->parentWidget(); w && w != ventana; w = w->parentWidget())
    if (auto vista = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()); vista && vista->viewport() == w)
      return true;
  return false;
}

// Whether a control paints over what lies under it: the page controls
// paint nothing beside their tabs.
bool Tapa(const QWidget* control) {
  return control->autoFillBackground() || control->testAttribute(Qt::WA_OpaquePaintEvent) ||
         qobject_cast<const QAbstractScrollArea*>(control) || De_control(control);
}

// The part of the place that the control's parents leave in sight, in the
// control's own coordinates; nothing when a control made or raised later
// lies over it.
QRect A_la_vista(const QWidget* control, const QWidget* ventana, const QRect& lugar) {
  QRect vista = lugar;
  for (const QWidget* w = control; w != ventana; w = w->parentWidget()) {
    const QWidget* padre = w->parentWidget();
    const QPoint origen = control->mapTo(padre, QPoint(0, 0));
    vista = vista.intersected(padre->rect().translated(-origen));
    const QObjectList& hermanos = padre->children();
    for (qsizetype i = hermanos.indexOf(const_cast<QWidget*>(w)) + 1; i < hermanos.size(); ++i) {
      auto encima = qobject_cast<const QWidget*>(hermanos[i]);
      if (encima && encima->isVisible() && !encima->isWindow() && Tapa(encima) &&
          encima->geometry().translated(-origen).intersects(vista))
        return {};
    }
  }
  return vista;
}

void Controles(const QWidget* ventana, QStringList& cortados) {
  for (const QWidget* control : ventana->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->isWindow() || Dentro_de_una_vista(control, ventana)) continue;
    const std::optional<Lugar_de_texto> texto = De_control(control);
    if (!texto) continue;
    // Drawn aligned in its place, and no further than the control itself.
    const QRect dibujado = QStyle::alignedRect(control->layoutDirection(), texto->Alineacion, texto->Necesita,
                                               texto->Lugar)
                               .intersected(texto->Lugar)
                               .intersected(control->rect());
    const QSize tiene = A_la_vista(control, ventana, dibujado).size();
    if (texto->Necesita.width() > tiene.width() || texto->Necesita.height() > tiene.height())
      cortados << No_cabe(texto->Texto, texto->Necesita, tiene);
  }
}

// A heading is drawn from the style's margin at the left of its cell, and
// only as far as the grid's inside shows it, which may be scrolled sideways.
void Titulos_de_rejillas(const QWidget* ventana, QStringList& cortados) {
  for (const TStringGrid* rejilla : ventana->findChildren<TStringGrid*>()) {
    if (!rejilla->isVisible()) continue;
    const int margen = rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1;
    const QRect interior = rejilla->viewport()->rect();
    for (int fila = 0; fila < rejilla->FixedRows(); ++fila)
      for (int columna = 0; columna < rejilla->ColCount(); ++columna) {
        const QString titulo = rejilla->Cells(columna, fila);
        if (titulo.isEmpty()) continue;
        const QRect celda = rejilla->CellRect(columna, fila);
        const QSize necesita(rejilla->fontMetrics().horizontalAdvance(titulo), rejilla->fontMetrics().height());
        const QRect texto = QStyle::alignedRect(rejilla->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                necesita, celda.adjusted(margen, 0, -margen, 0));
        const QRect visto = texto.intersected(celda.adjusted(margen, 0, -margen, 0))
                                .intersected(QRect(interior.left(), texto.top(), interior.width(), texto.height()));
        if (visto.width() < necesita.width() || visto.height() < necesita.height())
          cortados << No_cabe(titulo, necesita, visto.size());
      }
  }
}

// The marks over capitals and the tails under the line are what a row too
// low cuts first: every row is measured with them too, whatever it holds
// now, for any of them may come in the next.
const char* const trazos_altos_y_bajos = "ÁÉÍÓÚÑÜgjpqy";

// The pixels that a row's text covers, as the style draws it: its lines one
// under another (a line feed breaks the text), the block centred in the
// row's height.
QRectF Tinta_de_renglon(const QString& texto, const QFont& fuente, const QRect& renglon) {
  QTextLayout composicion(QString(texto).replace('\n', QChar::LineSeparator), fuente);
  QTextOption opcion;
  opcion.setWrapMode(QTextOption::ManualWrap);
  composicion.setTextOption(opcion);
  composicion.beginLayout();
  qreal alto = 0;
  for (QTextLine linea = composicion.createLine(); linea.isValid(); linea = composicion.createLine()) {
    linea.setLineWidth(renglon.width());
    linea.setPosition(QPointF(0, alto));
    alto += linea.height();
  }
  composicion.endLayout();
  const QRect bloque = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter,
                                           composicion.boundingRect().size().toSize(), renglon);
  const QFontMetricsF medidas(fuente);
  QRectF tinta;
  for (int i = 0; i < composicion.lineCount(); ++i) {
    const QTextLine linea = composicion.lineAt(i);
    const QString letras =
        composicion.text().mid(linea.textStart(), linea.textLength()) + QString::fromUtf8(trazos_altos_y_bajos);
    tinta |= medidas.tightBoundingRect(letras).translated(0, bloque.top() + linea.y() + linea.ascent());
  }
  return tinta;
}

// Each row the list shows, the first one included, must hold its letters
// whole, and the list's frame and its parents must leave them in sight.
void Renglones(const QListView* lista, const QFont& fuente, const QWidget* ventana, QStringList& cortados) {
  const QRect interior = lista->viewport()->rect();
  const QPoint origen = lista->viewport()->mapTo(lista, QPoint(0, 0));
  bool primero = true;
  for (int fila = 0; fila < lista->model()->rowCount(lista->rootIndex()); ++fila) {
    const QModelIndex indice = lista->model()->index(fila, lista->modelColumn(), lista->rootIndex());
    const QRect renglon = lista->visualRect(indice);
    if (lista->isRowHidden(fila) || !renglon.intersects(interior)) continue;
    // Below a whole row, a row shown in part is the scrolling's to show.
    if (!primero && renglon.bottom() > interior.bottom()) break;
    primero = false;
    const QString texto = indice.data(Qt::DisplayRole).toString();
    const QRectF tinta = Tinta_de_renglon(texto, fuente, renglon).translated(origen);
    const QRect tiene = A_la_vista(lista, ventana, renglon.intersected(interior).translated(origen));
    if (tinta.top() < tiene.top() || tinta.bottom() > tiene.top() + tiene.height()) {
      const QString nombre = texto.trimmed().isEmpty() ? QString("row %1 of a list").arg(fila) : texto;
      cortados << No_cabe(nombre, QSizeF(renglon.width(), tinta.height()).toSize(), tiene.size());
    }
  }
}

// List boxes as they stand; a drop-down list's rows as it shows them when
// it is opened.
void Listas(const QWidget* ventana, QStringList& cortados) {
  for (const QListView* lista : ventana->findChildren<QListView*>())
    if (lista->isVisible() && !Dentro_de_una_vista(lista, ventana)) Renglones(lista, lista->font(), ventana, cortados);
  for (QComboBox* desplegable : ventana->findChildren<QComboBox*>()) {
    if (!desplegable->isVisible() || desplegable->count() == 0) continue;
    auto renglones = qobject_cast<const QListView*>(desplegable->view());
    if (!renglones) continue;
    desplegable->showPopup();
    Renglones(renglones, desplegable->font(), renglones->window(), cortados);
    desplegable->hidePopup();
  }
}

// The bar and its menus are read in one typeface, and each item's text
// fits the place the bar or the menu gives it.
void Menus(const QWidget* ventana, QStringList& cortados) {
  for (const QMenuBar* barra : ventana->findChildren<QMenuBar*>()) {
    for (QAction* accion : barra->actions()) {
      const QSize necesita = barra->fontMetrics().size(Qt::TextShowMnemonic, accion->text());
      const QSize tiene = barra->actionGeometry(accion).size();
      if (necesita.width() > tiene.width() || necesita.height() > tiene.height())
        cortados << No_cabe(Sin_marca_de_tecla(accion->text()), necesita, tiene);
      const QMenu* menu = accion->menu();
      if (!menu) continue;
      if (menu->font() != barra->font())
        cortados << QString("%1 (the bar's typeface %2, its menu's %3)")
                        .arg(Sin_marca_de_tecla(accion->text()), barra->font().toString(), menu->font().toString());
    }
  }
  for (const QMenu* menu : ventana->findChildren<QMenu*>()) {
    for (QAction* accion : menu->actions()) {
      if (accion->isSeparator() || accion->text().isEmpty()) continue;
      QString texto = accion->text();
      if (!accion->shortcut().isEmpty()) texto += "    " + accion->shortcut().toString(QKeySequence::NativeText);
      const QSize necesita = menu->fontMetrics().size(Qt::TextShowMnemonic, texto);
      const QSize tiene(menu->sizeHint().width(), menu->actionGeometry(accion).height());
      if (necesita.width() > tiene.width() || necesita.height() > tiene.height())
        cortados << No_cabe(Sin_marca_de_tecla(accion->text()), necesita, tiene);
    }
  }
}

}  // namespace

QStringList Textos_que_no_caben(const QWidget* ventana) {
  QStringList cortados;
  Controles(ventana, cortados);
  Titulos_de_rejillas(ventana, cortados);
  Listas(ventana, cortados);
  Menus(ventana, cortados);
  return cortados;
}

void Espera_que_quepan(std::initializer_list<TForm*> dialogos) {
  for (TForm* dialogo : dialogos) {
    dialogo->show();
    EXPECT_EQ(Textos_que_no_caben(dialogo), QStringList()) << dialogo->Caption().toStdString();
    dialogo->hide();
  }
}
