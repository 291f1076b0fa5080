#include "formularios/Listas.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <optional>

#include "formularios/Aplicacion.h"
#include "formularios/Linea_de_texto.h"

namespace {

void Dispara(const TNotifyEvent& evento, TObject* sender) {
  Protegido([&] {
    if (evento) evento(sender);
  });
}

// What a face needs of a list's rows: the height of one line of text as
// the style lays it out, and the pixels by which its marks over capitals
// or its tails under the line pass the ascent or the descent it declares
// (Tahoma's typographic metrics, for one, leave out the accents of its
// capitals).
struct Medidas_de_renglon {
  int Alto_de_linea;
  int Exceso_de_trazos;
};

Medidas_de_renglon Mide_renglon(const QFont& fuente) {
  QTextLayout composicion(QString::fromUtf8("ÁÉÍÓÚÑÜÅÇgjpqy"), fuente);
  composicion.beginLayout();
  const QTextLine linea = composicion.createLine();
  composicion.endLayout();
  const QFontMetrics medidas(fuente);
  const QRect trazos = medidas.tightBoundingRect(composicion.text());
  return {qCeil(linea.height()),
          std::max({0, -trazos.top() - medidas.ascent(), trazos.bottom() + 1 - medidas.descent()})};
}

// The typed line takes text by the rule of every field, however it enters
// (Linea_de_texto), with no key filter of its own: a dragged file is no
// text for it, and a drop it does not take whole is a copy.
class Linea_de_lista : public Linea_de_texto {
public:
  using Linea_de_texto::Linea_de_texto;

protected:
  QChar Filtra(QChar tecla) override { return tecla; }
};

}  // namespace

// The style centres a row's lines in the row, so the room the marks need
// above them is kept below them too.
class Renglones_enteros : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int Alto_minimo = 0;

  QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
    QSize tamanio = QStyledItemDelegate::sizeHint(opcion, indice);
    if (fuente_ != opcion.font) {
      fuente_ = opcion.font;
      medidas_ = Mide_renglon(opcion.font);
    }
    const int lineas = int(indice.data(Qt::DisplayRole).toString().count('\n')) + 1;
    tamanio.setHeight(std::max({Alto_minimo, opcion.fontMetrics.lineSpacing(), tamanio.height(),
                                lineas * medidas_.Alto_de_linea + 2 * medidas_.Exceso_de_trazos}));
    return tamanio;
  }

private:
  // Measured once for each font the list takes.
  mutable std::optional<QFont> fuente_;
  mutable Medidas_de_renglon medidas_{};
};

TComboBox::TComboBox(QWidget* padre, bool ordenado) : QComboBox(padre), ordenado_(ordenado) {
  connect(this, &QComboBox::activated, [this] {
    escrito_ = false;
    Muestra_el_principio();
    Dispara(OnChange, this);
  });
  Renglones_de_lista();
}

// The style's own rows for a list opened as a list leave out what its
// face draws beyond the declared ascent and descent.
void TComboBox::Renglones_de_lista() {
  if (itemDelegate()->inherits("QComboBoxDelegate")) setItemDelegate(new Renglones_enteros(view()));
}

void TComboBox::Muestra_el_principio() {
  if (isEditable()) lineEdit()->setCursorPosition(0);
}

void TComboBox::SetStyle(TComboBoxStyle estilo) {
  const bool editable = estilo == TComboBoxStyle::csDropDown;
  if (editable == isEditable()) return;
  setEditable(editable);
  Renglones_de_lista();
  escrito_ = false;
  if (!editable) return;
  setInsertPolicy(QComboBox::NoInsert);
  // A new line comes with a completer of its own.
  setLineEdit(new Linea_de_lista(this));
  setCompleter(nullptr);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    escrito_ = true;
    Dispara(OnChange, this);
  });
}

void TComboBox::SetItemIndex(int indice) {
  escrito_ = false;
  setCurrentIndex(indice);
  Muestra_el_principio();
}

void TComboBox::SetText(const QString& texto) {
  if (!isEditable()) return;
  escrito_ = true;
  lineEdit()->setText(texto);
}

int TComboBox::Add(const QString& elemento) {
  if (ordenado_ && llenado_.Llenando()) {
    llenado_.Guarda(elemento, 0);
    return -1;
  }
  const int indice = ordenado_ ? Lugar_alfabetico(
                                     count(), [this](int i) { return itemText(i); }, elemento)
                               : count();
  const int elegido = currentIndex();
  insertItem(indice, elemento);
  // Inserting must not move the chosen item, as a sorted list box keeps it.
  if (elegido >= indice)
    setCurrentIndex(elegido + 1);
  else if (elegido < 0)
    setCurrentIndex(-1);
  return indice;
}

void TComboBox::EndUpdate() {
  const std::vector<Elemento_con_dato> ordenados = llenado_.Termina();
  if (count() > 0) {
    for (const Elemento_con_dato& elemento : ordenados) Add(elemento.Texto);
    return;
  }
  QStringList textos;
  for (const Elemento_con_dato& elemento : ordenados) textos << elemento.Texto;
  addItems(textos);
  setCurrentIndex(-1);
}

int TComboBox::IndexOf(const QString& texto) const {
  for (int i = 0; i < count(); ++i)
    if (QString::compare(itemText(i), texto, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void TComboBox::focusOutEvent(QFocusEvent* evento) {
  QComboBox::focusOutEvent(evento);
  if (evento->reason() != Qt::PopupFocusReason) Dispara(OnExit, this);
}

TCustomListBox::TCustomListBox(QWidget* padre) : QListWidget(padre), renglones_(new Renglones_enteros(this)) {
  setItemDelegate(renglones_);
  connect(this, &QListWidget::itemClicked, [this] { Dispara(OnClick, this); });
  connect(this, &QListWidget::itemDoubleClicked, [this] { Dispara(OnDblClick, this); });
}

void TCustomListBox::SetItemHeight(int alto) {
  renglones_->Alto_minimo = alto;
  scheduleDelayedItemsLayout();
}

void TCustomListBox::keyPressEvent(QKeyEvent* evento) {
  const int antes = currentRow();
  QListWidget::keyPressEvent(evento);
  if (currentRow() != antes && currentRow() >= 0) Dispara(OnClick, this);
}

void TListBox::SetItemIndex(int indice) {
  setCurrentRow(indice);
  if (indice < 0) clearSelection();
}

TCheckListBox::TCheckListBox(QWidget* padre) : TCustomListBox(padre) {
  connect(this, &QListWidget::itemChanged, [this] {
    if (!llenando_) Dispara(OnClickCheck, this);
  });
}

void TCheckListBox::Add(const QString& elemento, int clave) {
  llenando_ = true;
  auto nuevo = new QListWidgetItem(elemento, this);
  nuevo->setData(Qt::UserRole, clave);
  nuevo->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  nuevo->setCheckState(Qt::Unchecked);
  llenando_ = false;
}

void TCheckListBox::Clear() {
  llenando_ = true;
  clear();
  llenando_ = false;
}

int TCheckListBox::Clave(int indice) const { return item(indice)->data(Qt::UserRole).toInt(); }

bool TCheckListBox::Checked(int indice) const { return item(indice)->checkState() == Qt::Checked; }

void TCheckListBox::SetItemEnabled(int indice, bool habilitado) {
  llenando_ = true;
  QListWidgetItem* elemento = item(indice);
  elemento->setFlags(habilitado ? elemento->flags() | Qt::ItemIsUserCheckable
                                : elemento->flags() & ~Qt::ItemIsUserCheckable);
  if (!habilitado) elemento->setForeground(Qt::gray);
  llenando_ = false;
}
