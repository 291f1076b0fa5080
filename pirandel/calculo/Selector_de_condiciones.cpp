#include "Selector_de_condiciones.h"

#include <vector>

#include "Condiciones.h"

namespace {

constexpr unsigned color_elegido = 15000777;
constexpr unsigned color_base = 16579836;

enum class Lugar { entero, titulo, parte };

struct Codigos {
  std::vector<int> construccion;
  std::vector<int> extincion;
  bool inflamables = false;  // the disabled "Infl." item after the construction codes
};

// The uses of a building and the codes the regulation's table gives them.
struct Uso {
  const char* caption;
  Lugar lugar;
  int arriba;
  int alto;
  std::vector<const char*> riesgos;
  Codigos codigos;                  // uses with one risk class
  std::vector<Codigos> por_riesgo;  // uses with three: risks " 2", " 3", " 4"
};

const std::vector<Uso>& Usos() {
  static const std::vector<Uso> usos = {
      {},
      {"Vivienda - Residencia colectiva", Lugar::entero, 48, 20, {" 3"}, {{1}, {}}, {}},
      {"Comercio", Lugar::titulo, 68, 100, {}, {}, {}},
      {"Banco - Hotel", Lugar::parte, 68, 20, {" 3"}, {{1, 11}, {8}}, {}},
      {"Actividades administrativas", Lugar::parte, 88, 20, {" 3"}, {{1}, {8, 11, 13}}, {}},
      {"Locales comerciales", Lugar::parte, 108, 20, {" 2", " 3", " 4"}, {},
       {{{1, 8}, {}, true}, {{1, 3, 7}, {4, 11, 12, 13}}, {{1, 4, 7}, {8, 11, 13}}}},
      {"Galería comercial", Lugar::parte, 128, 20, {" 3"}, {{2, 11}, {4, 11, 12}}, {}},
      {"Sanidad y salubridad", Lugar::parte, 148, 20, {" 4"}, {{1, 9}, {8, 11}}, {}},
      {"Industria", Lugar::entero, 168, 20, {" 2", " 3", " 4"}, {},
       {{{1, 6, 7, 8}, {}, true}, {{1, 3}, {3, 11, 12, 13}}, {{1, 4}, {4, 11, 13}}}},
      {"Depósito de garrafas", Lugar::entero, 188, 20, {" 1"}, {{}, {1, 11, 13}}, {}},
      {"Depósito", Lugar::entero, 208, 20, {" 2", " 3", " 4"}, {},
       {{{8}, {}, true}, {{1, 3, 7}, {3, 11, 12, 13}}, {{1, 4, 7}, {4, 11, 13}}}},
      {"Educación", Lugar::entero, 228, 20, {" 4"}, {{1}, {8, 11}}, {}},
      {"Espectáculos y diversiones", Lugar::titulo, 248, 80, {}, {}, {}},
      {"Cine - Teatro", Lugar::parte, 248, 20, {" 3"}, {{1, 5, 10, 11}, {1, 2}}, {}},
      {"Televisión", Lugar::parte, 268, 20, {" 3"}, {{1, 3, 11}, {3, 11, 12, 13}}, {}},
      {"Estadio", Lugar::parte, 288, 20, {" 4"}, {{1, 11}, {5}}, {}},
      {"Otros rubros", Lugar::parte, 308, 20, {" 4"}, {{1, 11}, {4}}, {}},
      {"Templos", Lugar::entero, 328, 20, {" 4"}, {{1}, {}}, {}},
      {"Actividades culturales", Lugar::entero, 348, 20, {" 4"}, {{1, 11}, {8, 11}}, {}},
      {"Automotores", Lugar::titulo, 368, 80, {}, {}, {}},
      {"Estaciones de servicio - garajes", Lugar::parte, 368, 20, {" 3"}, {{1, 8}, {7, 10}}, {}},
      {"Industria - Taller mecánico - pintura", Lugar::parte, 388, 20, {" 3"}, {{1, 3}, {7}}, {}},
      {"Comercio - Depósito", Lugar::parte, 408, 20, {" 4"}, {{1, 4}, {4}}, {}},
      {"Guarda mecanizada", Lugar::parte, 428, 20, {" 3"}, {{1}, {6}}, {}},
      {"Aire libre - Depósitos e industria (incl. playas de estac)", Lugar::entero, 448, 20, {" 2", " 3", " 4"}, {},
       {{{}, {1, 9}}, {{}, {1, 9}}, {{}, {1, 9}}}},
  };
  return usos;
}

void Agrega_codigos(TCheckListBox* construccion, TCheckListBox* extincion, const Codigos& codigos) {
  for (int n : codigos.construccion) construccion->Add("C" + QString::number(n), n);
  if (codigos.inflamables) {
    extincion->Add("Infl.");
    extincion->SetItemEnabled(0, false);
  }
  for (int n : codigos.extincion) extincion->Add("E" + QString::number(n), n);
}

QString Marcados(const TCheckListBox* lista) {
  QString texto;
  for (int i = 0; i < lista->Count(); ++i)
    if (lista->Checked(i)) texto += lista->Item(i) + " ";
  return texto;
}

}  // namespace

TFCondiciones::TFCondiciones(QWidget* propietario) : TForm(propietario) {
  SetCaption(QString::fromUtf8("Protección contra incendios - Condiciones específicas"));
  setFixedSize(545, 532);
  QFont tahoma("Tahoma");
  tahoma.setPixelSize(11);
  setFont(tahoma);

  PanelBase = new TPanel(this);
  PanelBase->setGeometry(0, 0, 545, 489);
  PanelBase->SetColor(color_base);
  PanelBase->setFrameShape(QFrame::NoFrame);
  const auto etiqueta = [&](const char* texto, int izquierda, int arriba) {
    auto nueva = new TLabel(PanelBase, QString::fromUtf8(texto));
    nueva->move(izquierda, arriba);
    return nueva;
  };
  Label2 = etiqueta("Uso", 24, 16);
  Label3 = etiqueta("Riesgo", 318, 16);
  Label6 = etiqueta("Condiciones específicas de", 387, 16);
  Label4 = etiqueta("Construcción", 387, 29);
  Label5 = etiqueta("Extinción", 472, 29);

  Panel[0] = nullptr;
  for (int n = 1; n <= 24; ++n) {
    const Uso& uso = Usos()[n];
    Panel[n] = new TPanel(PanelBase, QString::fromUtf8(uso.caption));
    Panel[n]->setObjectName("Panel" + QString::number(n));
    if (uso.lugar == Lugar::entero) Panel[n]->setGeometry(23, uso.arriba, 265, uso.alto);
    else if (uso.lugar == Lugar::titulo) Panel[n]->setGeometry(23, uso.arriba, 73, uso.alto);
    else Panel[n]->setGeometry(96, uso.arriba, 192, uso.alto);
    if (uso.lugar == Lugar::titulo) Panel[n]->setWordWrap(true);
    Panel[n]->SetColor(clWhite);
    if (uso.lugar != Lugar::titulo) Panel[n]->OnClick = [this](TObject* s) { Panel1Click(s); };
  }

  ListBox1 = new TListBox(PanelBase);
  ListBox1->setGeometry(318, 48, 41, 60);
  ListBox1->Add(" 3");
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  CheckListBox1 = new TCheckListBox(PanelBase);
  CheckListBox1->setGeometry(387, 48, 50, 140);
  CheckListBox2 = new TCheckListBox(PanelBase);
  CheckListBox2->setGeometry(472, 48, 50, 140);
  for (TCheckListBox* lista : {CheckListBox1, CheckListBox2}) {
    lista->OnClick = [this](TObject* s) { CheckListBox1Click(s); };
    lista->OnClickCheck = [this](TObject* s) { CheckListBox1ClickCheck(s); };
  }
  Edit1 = new TEdit(PanelBase);
  Edit1->setGeometry(387, 199, 135, 21);
  Edit1->SetReadOnly(true);
  Memo1 = new TMemo(PanelBase);
  Memo1->setGeometry(311, 238, 218, 230);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  QFont italica = tahoma;
  italica.setItalic(true);
  Memo1->setFont(italica);

  Button1 = new TButton(this, "Aceptar");
  Button1->setGeometry(373, 499, 75, 25);
  Button1->ModalResult = mrOk;
  Button2 = new TButton(this, "Cancelar");
  Button2->setGeometry(454, 499, 75, 25);
  Button2->ModalResult = mrCancel;

  Panel[1]->SetColor(color_elegido);
  CheckListBox1->Add("C1", 1);
}

int TFCondiciones::Numero_de_panel(const TObject* panel) const {
  for (int n = 1; n <= 24; ++n)
    if (Panel[n] == panel) return n;
  return 0;
}

void TFCondiciones::Panel1Click(TObject* Sender) {
  for (int n = 1; n <= 24; ++n) Panel[n]->SetColor(clWhite);
  Panel_elegido = Panel[Numero_de_panel(Sender)];
  Panel_elegido->SetColor(color_elegido);
  Memo1->Clear();
  ListBox1->Clear();
  CheckListBox1->Clear();
  CheckListBox2->Clear();
  const Uso& uso = Usos()[Numero_de_panel(Sender)];
  for (const char* riesgo : uso.riesgos) ListBox1->Add(riesgo);
  if (uso.por_riesgo.empty()) Agrega_codigos(CheckListBox1, CheckListBox2, uso.codigos);
  ListBox1->SetItemIndex(-1);
}

void TFCondiciones::ListBox1Click(TObject*) {
  const Uso& uso = Usos()[Numero_de_panel(Panel_elegido)];
  if (!Panel_elegido || uso.por_riesgo.empty()) return;
  CheckListBox1->Clear();
  CheckListBox2->Clear();
  const int riesgo = ListBox1->ItemIndex();
  if (riesgo >= 0 && riesgo < int(uso.por_riesgo.size()))
    Agrega_codigos(CheckListBox1, CheckListBox2, uso.por_riesgo[riesgo]);
}

void TFCondiciones::CheckListBox1Click(TObject* Sender) {
  auto lista = dynamic_cast<TCheckListBox*>(Sender);
  if (!lista || lista->ItemIndex() < 0) return;
  const int clave = lista->Clave(lista->ItemIndex());
  Memo1->SetText(lista == CheckListBox1 ? Condiciones_de_construccion().value(clave)
                                        : Condiciones_de_extincion().value(clave));
}

void TFCondiciones::CheckListBox1ClickCheck(TObject*) {
  QString construccion = Marcados(CheckListBox1);
  const QString extincion = Marcados(CheckListBox2);
  if (!construccion.isEmpty() && !extincion.isEmpty()) construccion += "- ";
  if (construccion.isEmpty()) construccion = "- ";
  Edit1->SetText(construccion + extincion);
}
