/*
 * Builds the form that the use choosers share: the table of the 24 uses, the panels made from it,
 * and the keyboard handling over them. The constructor lays out the panels, labels, risk list,
 * memo and buttons. A click on any panel that is not a heading goes to the subclass's Panel1Click,
 * which first calls Elige_uso to repaint the panels and empty the list and memo, then refills
 * them. eventFilter turns Up, Down and Space into that same Panel1Click call, so the keyboard and
 * the mouse take one path, with Panel and Panel_elegido as the shared state.
 */
#include "Selector_de_uso.h"

#include <QKeyEvent>

#include "formularios/Aplicacion.h"

// A heading's Alto spans the uses beside it: "Comercio" at 68 with 100 covers the five 20-high
// parts at 68, 88, 108, 128 and 148, which end at 168.
const std::array<Uso_del_edificio, Numero_de_usos + 1>& Usos_del_edificio() {
  using enum Lugar_de_uso;
  static const std::array<Uso_del_edificio, Numero_de_usos + 1> usos = {{
      {},
      {"Vivienda - Residencia colectiva", entero, 48, 20, {" 3"}},
      {"Comercio", titulo, 68, 100, {}},
      {"Banco - Hotel", parte, 68, 20, {" 3"}},
      {"Actividades administrativas", parte, 88, 20, {" 3"}},
      {"Locales comerciales", parte, 108, 20, {" 2", " 3", " 4"}},
      {"Galería comercial", parte, 128, 20, {" 3"}},
      {"Sanidad y salubridad", parte, 148, 20, {" 4"}},
      {"Industria", entero, 168, 20, {" 2", " 3", " 4"}},
      {"Depósito de garrafas", entero, 188, 20, {" 1"}},
      {"Depósito", entero, 208, 20, {" 2", " 3", " 4"}},
      {"Educación", entero, 228, 20, {" 4"}},
      {"Espectáculos y diversiones", titulo, 248, 80, {}},
      {"Cine - Teatro", parte, 248, 20, {" 3"}},
      {"Televisión", parte, 268, 20, {" 3"}},
      {"Estadio", parte, 288, 20, {" 4"}},
      {"Otros rubros", parte, 308, 20, {" 4"}},
      {"Templos", entero, 328, 20, {" 4"}},
      {"Actividades culturales", entero, 348, 20, {" 4"}},
      {"Automotores", titulo, 368, 80, {}},
      {"Estaciones de servicio - garajes", parte, 368, 20, {" 3"}},
      {"Industria - Taller mecánico - pintura", parte, 388, 20, {" 3"}},
      {"Comercio - Depósito", parte, 408, 20, {" 4"}},
      {"Guarda mecanizada", parte, 428, 20, {" 3"}},
      {"Aire libre - Depósitos e industria (incl. playas de estac)", entero, 448, 20, {" 2", " 3", " 4"}},
  }};
  return usos;
}

// Headings take x 23 to 96 and parts x 96 to 288, so a heading and its parts share a row without
// overlap, while a full-width use spans 23 to 288; headings get no OnClick.
void Construye_paneles_de_usos(QWidget* padre, TPanel* (&paneles)[Numero_de_usos + 1],
                               const std::function<void(TObject*)>& al_elegir) {
  paneles[0] = nullptr;
  for (int n = 1; n <= Numero_de_usos; ++n) {
    const Uso_del_edificio& uso = Usos_del_edificio()[n];
    TPanel* panel = new TPanel(padre, QString::fromUtf8(uso.Caption));
    panel->setObjectName("Panel" + QString::number(n));
    switch (uso.Lugar) {
      case Lugar_de_uso::entero: panel->setGeometry(23, uso.Arriba, 265, uso.Alto); break;
      case Lugar_de_uso::titulo: panel->setGeometry(23, uso.Arriba, 73, uso.Alto); break;
      case Lugar_de_uso::parte: panel->setGeometry(96, uso.Arriba, 192, uso.Alto); break;
    }
    panel->setWordWrap(uso.Lugar == Lugar_de_uso::titulo);
    panel->SetColor(clWhite);
    if (uso.Lugar != Lugar_de_uso::titulo) panel->OnClick = al_elegir;
    paneles[n] = panel;
  }
}

// Linear search from 1, so index 0 never matches and a foreign or null object gives 0.
int Numero_de_uso(TPanel* const (&paneles)[Numero_de_usos + 1], const TObject* panel) {
  for (int n = 1; n <= Numero_de_usos; ++n)
    if (paneles[n] == panel) return n;
  return 0;
}

TFSelector_de_uso::TFSelector_de_uso(QWidget* propietario, const QString& caption, const char* encabezado,
                                     const char* rotulo)
    : TForm(propietario) {
  SetCaption(caption);
  SetClientSize(545, 532);
  SetFont("Tahoma", 11);

  PanelBase = new TPanel(this);
  PanelBase->setGeometry(0, 0, 545, 489);
  PanelBase->SetColor(Color_de_fondo_de_usos);
  PanelBase->setFrameShape(QFrame::NoFrame);
  Label2 = Etiqueta("Uso", 24, 16);
  Label3 = Etiqueta("Riesgo", 318, 16);
  Label6 = Etiqueta(encabezado, 387, 16);
  Label4 = Etiqueta(rotulo, 387, 29);
  Construye_paneles_de_usos(PanelBase, Panel, [this](TObject* s) { Panel1Click(s); });

  ListBox1 = new TListBox(PanelBase);
  ListBox1->setGeometry(318, 48, 41, 60);
  ListBox1->SetItemHeight(13);
  // Starts with use 1's only risk, to match use 1 being painted as chosen below.
  ListBox1->Add(" 3");
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  Memo1 = new TMemo(PanelBase);
  Memo1->setGeometry(311, 238, 218, 230);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont italica = font();
  italica.setItalic(true);
  Memo1->setFont(italica);

  Button1 = new TButton(this, "Aceptar");
  Button1->setGeometry(373, 499, 75, 25);
  Button1->ModalResult = mrOk;
  Button2 = new TButton(this, "Cancelar");
  Button2->setGeometry(454, 499, 75, 25);
  Button2->ModalResult = mrCancel;

  // Only the uses that are not headings take the filter, so headings never react to keys.
  Panel[1]->SetColor(Color_de_uso_elegido);
  for (int n = 1; n <= Numero_de_usos; ++n)
    if (Usos_del_edificio()[n].Lugar != Lugar_de_uso::titulo) Panel[n]->installEventFilter(this);
  Deja_el_foco_en(1);
}

// Only the chosen use takes Tab focus; the rest take focus only by click, so Tab enters the column
// once, as in a group of options.
void TFSelector_de_uso::Deja_el_foco_en(int uso) {
  for (int n = 1; n <= Numero_de_usos; ++n)
    if (Usos_del_edificio()[n].Lugar != Lugar_de_uso::titulo)
      Panel[n]->setFocusPolicy(n == uso ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TFSelector_de_uso::eventFilter(QObject* objeto, QEvent* evento) {
  const int uso = Numero_de_uso(Panel, dynamic_cast<TObject*>(objeto));
  if (uso == 0 || evento->type() != QEvent::KeyPress) return TForm::eventFilter(objeto, evento);
  const int tecla = static_cast<QKeyEvent*>(evento)->key();
  int elegido = uso;
  // Up or Down steps past headings: Up from use 3 goes to 2, a heading, then to 1.
  if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
    const int paso = tecla == Qt::Key_Up ? -1 : 1;
    do elegido += paso;
    while (elegido >= 1 && elegido <= Numero_de_usos && Usos_del_edificio()[elegido].Lugar == Lugar_de_uso::titulo);
    // Past either end, e.g. Down from 24, the key is swallowed and nothing is chosen.
    if (elegido < 1 || elegido > Numero_de_usos) return true;
  } else if (tecla != Qt::Key_Space) {
    return TForm::eventFilter(objeto, evento);
  }
  // Space leaves elegido as the focused use, so it chooses that use again.
  Protegido([&] { Panel1Click(Panel[elegido]); });
  Panel[elegido]->setFocus(Qt::TabFocusReason);
  return true;
}

TLabel* TFSelector_de_uso::Etiqueta(const char* texto, int izquierda, int arriba) {
  auto etiqueta = new TLabel(PanelBase, QString::fromUtf8(texto));
  etiqueta->move(izquierda, arriba);
  return etiqueta;
}

// Every panel goes white first, so only one panel at a time shows as chosen.
int TFSelector_de_uso::Elige_uso(TObject* Sender) {
  const int elegido = Numero_de_uso(Panel, Sender);
  if (elegido == 0) return 0;
  for (int n = 1; n <= Numero_de_usos; ++n) Panel[n]->SetColor(clWhite);
  Panel_elegido = Panel[elegido];
  Panel_elegido->SetColor(Color_de_uso_elegido);
  Deja_el_foco_en(elegido);
  // The subclass refills the memo and list after this returns.
  Memo1->Clear();
  ListBox1->Clear();
  return elegido;
}
