/*
 * Shows the situation condition the regulation gives the chosen use. Panel1Click fills the risk
 * list from the use table and sets Edit1 and the memo from the use's entry in Condiciones_de_usos.
 * ListBox1Click acts only for the deposit, where the risk class picks between "S1 S2" and "S2".
 */
#include "Usituacion.h"

#include <array>

#include "Selector_de_uso.h"

namespace {

enum class Condicion { ninguna, s2, s1_s2 };

// The situation condition the regulation gives each use; a deposit's
// depends on its risk class.
const std::array<Condicion, Numero_de_usos + 1>& Condiciones_de_usos() {
  using enum Condicion;
  // Indexed like Usos_del_edificio: index 9, the gas cylinder deposit, gives s1_s2. Index 10, the
  // deposit, gives none until a risk is clicked. The headings at 2, 12 and 19 give none.
  static const std::array<Condicion, Numero_de_usos + 1> condiciones = {
      ninguna, ninguna, ninguna, s2,      s2, s2, s2, s2, s2,      s1_s2, ninguna, ninguna, ninguna,
      ninguna, s2,      s2,      s2,      ninguna, ninguna, ninguna, s2, s2, s2, s2, s2};
  return condiciones;
}

// The "Depósito" entry, whose risks are " 2", " 3" and " 4".
constexpr int deposito = 10;

}  // namespace

const QString& Condicion_S2() {
  static const QString texto =
      "Condición S 2:  Cualquiera sea la ubicación del edificio, estando éste en zona urbana o densamente poblada, "
      "el predio deberá cercarse preferentemente (salvo las aberturas exteriores de comunicación), con un muro de "
      "3,00 m. de altura mínima y 0,30 m. de espesor de albañilería de ladrillos macizos ó 0,08 m. de hormigón.";
  return texto;
}

// Built once, on first call, from the S 2 text.
const QString& Condicion_S1_S2() {
  static const QString texto =
      "Condición S 1: El edificio se situará aislado de los predios colindantes y de las vías de tránsito y, en "
      "general, de todo local de vivienda o de trabajo. La separación tendrá la medida que fije la Reglamentación "
      "vigente y será proporcional en cada caso a la peligrosidad.\r\n\r\n" +
      Condicion_S2();
  return texto;
}

TFSituacion::TFSituacion(QWidget* propietario)
    : TFSelector_de_uso(propietario, QString::fromUtf8("Protección contra incendios - Condiciones de situación"),
                        "Condición específica de", "Situación") {
  Panel[12]->SetCaption(QString());
  // A label over the heading panel, so that the panel's own click (none)
  // is what a click on the words reaches.
  Label1 = new TLabel(Panel[12], "Espectáculos y diversiones");
  Label1->setGeometry(Panel[12]->rect());
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);

  Edit1 = new TEdit(PanelBase);
  Edit1->setGeometry(387, 48, 50, 21);
  Edit1->SetText({});
}

void TFSituacion::Panel1Click(TObject* Sender) {
  const int elegido = Elige_uso(Sender);
  if (elegido == 0) return;
  // Cleared so that a use with no condition leaves Edit1 empty.
  Edit1->SetText({});

  for (const char* riesgo : Usos_del_edificio()[elegido].Riesgos) ListBox1->Add(riesgo);
  const Condicion condicion = Condiciones_de_usos()[elegido];
  if (condicion == Condicion::s2) {
    Edit1->SetText("S2");
    Memo1->SetText(Condicion_S2());
  } else if (condicion == Condicion::s1_s2) {
    Edit1->SetText("S1 S2");
    Memo1->SetText(Condicion_S1_S2());
  }
  // No risk is selected after the refill, so the deposit shows nothing until its risk is clicked.
  ListBox1->SetItemIndex(-1);
}

void TFSituacion::ListBox1Click(TObject*) {
  // For any other use the risk list changes nothing.
  if (Panel_elegido != Panel[deposito]) return;
  // Risk 2 (flammables), the most dangerous of the three, asks for
  // isolation too.
  if (ListBox1->ItemIndex() == 0) {
    Edit1->SetText("S1 S2");
    Memo1->SetText(Condicion_S1_S2());
  } else {
    Edit1->SetText("S2");
    Memo1->SetText(Condicion_S2());
  }
}
