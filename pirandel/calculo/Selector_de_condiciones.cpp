/*
 * Runs the specific-conditions chooser. Picking a use fills the construction and extinction check
 * lists with the codes the table gives it, or, for a use with several risks, waits for a click on
 * a risk row. Clicking a code shows its regulation text in the memo. Checking or unchecking writes
 * all checked codes to the read-only field. Both check lists share the click handlers, and Sender
 * tells them apart.
 */
#include "Selector_de_condiciones.h"

#include <array>
#include <vector>

#include "Condiciones.h"

namespace {

struct Codigos {
  std::vector<int> construccion;
  std::vector<int> extincion;
  bool inflamables = false;  // the disabled "Infl." item after the construction codes
};

// What the regulation's table gives each use: its codes when it has one
// risk class, or the codes of each of its risks " 2", " 3", " 4".
struct Codigos_de_uso {
  Codigos codigos;
  std::vector<Codigos> por_riesgo;
};

// Indexed by the use number that Elige_uso and Numero_de_uso give, with slot 0 left blank so
// numbers need no offset. An entry written {} gives its use no codes at all. In a por_riesgo
// entry, element i belongs to row i of ListBox1.
const std::array<Codigos_de_uso, Numero_de_usos + 1>& Codigos_de_usos() {
  static const std::array<Codigos_de_uso, Numero_de_usos + 1> codigos = {{
      {},
      {{{1}, {}}, {}},
      {},
      {{{1, 11}, {8}}, {}},
      {{{1}, {8, 11, 13}}, {}},
      {{}, {{{1, 8}, {}, true}, {{1, 3, 7}, {4, 11, 12, 13}}, {{1, 4, 7}, {8, 11, 13}}}},
      {{{2, 11}, {4, 11, 12}}, {}},
      {{{1, 9}, {8, 11}}, {}},
      {{}, {{{1, 6, 7, 8}, {}, true}, {{1, 3}, {3, 11, 12, 13}}, {{1, 4}, {4, 11, 13}}}},
      {{{}, {1, 11, 13}}, {}},
      {{}, {{{8}, {}, true}, {{1, 3, 7}, {3, 11, 12, 13}}, {{1, 4, 7}, {4, 11, 13}}}},
      {{{1}, {8, 11}}, {}},
      {},
      {{{1, 5, 10, 11}, {1, 2}}, {}},
      {{{1, 3, 11}, {3, 11, 12, 13}}, {}},
      {{{1, 11}, {5}}, {}},
      {{{1, 11}, {4}}, {}},
      {{{1}, {}}, {}},
      {{{1, 11}, {8, 11}}, {}},
      {},
      {{{1, 8}, {7, 10}}, {}},
      {{{1, 3}, {7}}, {}},
      {{{1, 4}, {4}}, {}},
      {{{1}, {6}}, {}},
      {{}, {{{}, {1, 9}}, {{}, {1, 9}}, {{}, {1, 9}}}},
  }};
  return codigos;
}

// Each item carries its number as its key, which CheckListBox1Click uses to fetch the text.
// "Infl." is added before any extinction code, so it lands at index 0, the one SetItemEnabled
// disables, but only because callers clear the list first.
void Agrega_codigos(TCheckListBox* construccion, TCheckListBox* extincion, const Codigos& codigos) {
  for (int n : codigos.construccion) construccion->Add("C" + QString::number(n), n);
  if (codigos.inflamables) {
    extincion->Add("Infl.");
    extincion->SetItemEnabled(0, false);
  }
  for (int n : codigos.extincion) extincion->Add("E" + QString::number(n), n);
}

// Each checked caption followed by one blank, e.g. "C1 C11 "; an empty text when nothing is
// checked.
QString Marcados(const TCheckListBox* lista) {
  QString texto;
  for (int i = 0; i < lista->Count(); ++i)
    if (lista->Checked(i)) texto += lista->Item(i) + " ";
  return texto;
}

}  // namespace

TFCondiciones::TFCondiciones(QWidget* propietario)
    : TFSelector_de_uso(propietario, QString::fromUtf8("Protección contra incendios - Condiciones específicas"),
                        "Condiciones específicas de", "Construcción") {
  Label5 = Etiqueta("Extinción", 472, 29);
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
  // Until a use is picked, the construction list holds just C1, with key 1.
  CheckListBox1->Add("C1", 1);
}

void TFCondiciones::Panel1Click(TObject* Sender) {
  const int elegido = Elige_uso(Sender);
  // Without a chosen use, both check lists keep what they hold.
  if (elegido == 0) return;
  CheckListBox1->Clear();
  CheckListBox2->Clear();
  for (const char* riesgo : Usos_del_edificio()[elegido].Riesgos) ListBox1->Add(riesgo);
  const Codigos_de_uso& uso = Codigos_de_usos()[elegido];
  // A use with risks gets no codes here; they come only from a click on a risk row. Item index -1
  // leaves no risk preselected.
  if (uso.por_riesgo.empty()) Agrega_codigos(CheckListBox1, CheckListBox2, uso.codigos);
  ListBox1->SetItemIndex(-1);
}

void TFCondiciones::ListBox1Click(TObject*) {
  const Codigos_de_uso& uso = Codigos_de_usos()[Numero_de_uso(Panel, Panel_elegido)];
  // For a use with a single class, a click on a risk row changes nothing.
  if (uso.por_riesgo.empty()) return;
  CheckListBox1->Clear();
  CheckListBox2->Clear();
  const int riesgo = ListBox1->ItemIndex();
  // A risk row beyond the table's entries for this use, or no row selected, leaves both lists
  // empty.
  if (riesgo >= 0 && riesgo < int(uso.por_riesgo.size()))
    Agrega_codigos(CheckListBox1, CheckListBox2, uso.por_riesgo[riesgo]);
}

void TFCondiciones::CheckListBox1Click(TObject* Sender) {
  auto lista = dynamic_cast<TCheckListBox*>(Sender);
  if (!lista || lista->ItemIndex() < 0) return;
  // The key, not the caption, selects the text. A key with no entry in its table gives an empty
  // text, so the memo is cleared.
  const int clave = lista->Clave(lista->ItemIndex());
  Memo1->SetText(lista == CheckListBox1 ? Condiciones_de_construccion().value(clave)
                                        : Condiciones_de_extincion().value(clave));
}

void TFCondiciones::CheckListBox1ClickCheck(TObject*) {
  QString construccion = Marcados(CheckListBox1);
  const QString extincion = Marcados(CheckListBox2);
  // With C1 and C11 checked plus E8, the result is "C1 C11 - E8 "; with only E8 it is "- E8 ";
  // with only C1 it is "C1 "; with nothing checked it is "- ".
  if (!construccion.isEmpty() && !extincion.isEmpty()) construccion += "- ";
  if (construccion.isEmpty()) construccion = "- ";
  Edit1->SetText(construccion + extincion);
}
