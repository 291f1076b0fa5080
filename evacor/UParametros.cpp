/*
 * Builds the sector's egress-parameters dialog in code and wires its events. The inputs (surfaces,
 * occupancy factor, basement box, building type) feed Superficie_de_calculo and
 * Metros_por_persona, and each change of the transitable surface, factor, basement box or building
 * type reruns Calcula_medios_de_escape, which fills the four read-only results. On show, FormShow
 * applies the values read from the caller's block in Lista_del_sector. On "Aceptar", Button1Click
 * recomputes, then Guarda_bloque_de_sector replaces that block's lines with the form's values.
 */
#include "UParametros.h"

#include "Ayuda.h"
#include "Bloque_de_parametros.h"
#include "Medios_de_escape.h"
#include "Usos_de_ocupacion.h"
#include "base/Conversiones.h"
#include "dialogos/Campo_numerico.h"

namespace {

// Captions end a few pixels before the control they name, whatever the font.
TLabel* Rotulo(QWidget* grupo, const char* texto, int arriba) {
  auto rotulo = new TLabel(grupo, QString::fromUtf8(texto));
  // Width 250 from x 10 ends the caption at 260, ten pixels short of the controls at 270, and
  // right alignment keeps the text against that edge.
  rotulo->setGeometry(10, arriba, 250, 22);
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return rotulo;
}

// Units sit at x 396, six pixels past the 120-wide edits that run from 270 to 390.
TLabel* Unidad(QWidget* grupo, const char* texto, int izquierda, int arriba) {
  return Coloca(new TLabel(grupo, QString::fromUtf8(texto)), izquierda, arriba, 30, 22);
}

// Results share the input column but are read-only, so only Calcula_medios_de_escape writes them.
TEdit* Resultado(QWidget* grupo, int arriba) {
  auto edit = Coloca(new TEdit(grupo), 270, arriba, 120, 22);
  edit->SetReadOnly(true);
  edit->SetNumbersOnly(true);
  return edit;
}

}  // namespace

TFormParametros::TFormParametros(QWidget* propietario) : TForm(propietario) {
  Construye_controles();
  Conecta_eventos();
}

void TFormParametros::Construye_controles() {
  SetCaption("Medios de escape del sector");
  SetClientSize(810, 579);
  SetFont("Tahoma", 11);

  Panel1 = Coloca(new TPanel(this), 0, 0, 810, 29);
  SpeedButton1 = Coloca(new TSpeedButton(Panel1, "?"), 782, 3, 23, 22);
  SpeedButton1->setToolTip("Ayuda");

  GroupBox1 = Coloca(new TGroupBox(this, QString::fromUtf8("Datos físicos")), 16, 40, 778, 236);
  Label1 = Rotulo(GroupBox1, "Superficie total", 28);
  Edit1 = Coloca(new TEdit(GroupBox1), 270, 28, 120, 22);
  Label10 = Unidad(GroupBox1, "m²", 396, 28);
  Label2 = Rotulo(GroupBox1, "Superficie transitable", 62);
  Edit2 = Coloca(new TEdit(GroupBox1), 270, 62, 120, 22);
  Label11 = Unidad(GroupBox1, "m²", 396, 62);
  Label3 = Rotulo(GroupBox1, "Factor de ocupación (X)", 96);
  // The drop-down style lets the user type a factor that is not in the list; ComboBox1Change and
  // Guarda_bloque_de_sector then read it through Factor_tecleado, and index -1 leaves the box
  // empty until a block or the user fills it.
  ComboBox1 = Coloca(new TComboBox(GroupBox1), 270, 96, 494, 22);
  ComboBox1->SetStyle(TComboBoxStyle::csDropDown);
  for (const Uso_de_ocupacion& uso : Usos_de_ocupacion) ComboBox1->Add(QString::fromUtf8(uso.Texto));
  ComboBox1->SetItemIndex(-1);
  CheckBox1 = Coloca(new TCheckBox(GroupBox1, "Segundo subsuelo o inferior"), 270, 130, 300, 22);
  // Item 0 is "Nueva", the default; the calculation and the saved block both read index 0 as a new
  // building.
  RadioGroup1 = Coloca(new TRadioGroup(GroupBox1, QString::fromUtf8("Tipo de Edificación"), {"Nueva", "Existente"}, 2),
                       270, 162, 300, 58);
  RadioGroup1->SetItemIndex(0);

  GroupBox2 = Coloca(new TGroupBox(this, "Valores calculados"), 16, 288, 778, 160);
  Label4 = Rotulo(GroupBox2, "Personas a evacuar (N)", 28);
  Edit3 = Resultado(GroupBox2, 28);
  Label5 = Rotulo(GroupBox2, "Unidades de escape (n)", 60);
  Edit4 = Resultado(GroupBox2, 60);
  Label7 = Rotulo(GroupBox2, "Medios de escape requeridos (M.E.)", 92);
  Edit5 = Resultado(GroupBox2, 92);
  Label6 = Rotulo(GroupBox2, "Ancho mínimo permitido (A.M.P.)", 124);
  Edit6 = Resultado(GroupBox2, 124);
  Label12 = Unidad(GroupBox2, "m", 396, 124);

  GroupBox3 = Coloca(new TGroupBox(this, "Valores actuales"), 16, 460, 596, 96);
  Label8 = Rotulo(GroupBox3, "Medios de escape actuales", 28);
  Edit7 = Coloca(new TEdit(GroupBox3), 270, 28, 120, 22);
  Edit7->SetNumbersOnly(true);
  // The actual values cannot be typed longer than the block's reader takes back.
  Edit7->SetMaxLength(Ancho_de_valor);
  Label9 = Rotulo(GroupBox3, "Ancho mínimo actual", 60);
  Edit8 = Coloca(new TEdit(GroupBox3), 270, 60, 120, 22);
  Edit8->SetMaxLength(Ancho_de_valor);
  Label13 = Unidad(GroupBox3, "m", 396, 60);

  Button1 = Coloca(new TButton(this, "Aceptar"), 626, 529, 80, 27);
  // Aceptar ends the dialog with mrOk and its OnClick saves the block; Cancelar has no OnClick, so
  // closing with it, or with Escape since it is the Cancel button, writes nothing.
  Button1->ModalResult = mrOk;
  Button2 = Coloca(new TButton(this, "Cancelar"), 714, 529, 80, 27);
  Button2->ModalResult = mrCancel;
  Button2->Cancel = true;
}

void TFormParametros::Conecta_eventos() {
  using namespace std::placeholders;
  OnShow = [this](TObject* s) { FormShow(s); };
  // The four typed inputs share one key filter; the read-only results need none.
  for (TEdit* edit : {Edit1, Edit2, Edit7, Edit8})
    edit->OnKeyPress = std::bind(&TFormParametros::Edit1KeyPress, this, _1, _2);
  // Only the transitable surface drives the calculation; the total surface is stored but never
  // enters it.
  Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
}

void TFormParametros::Calcula_medios_de_escape() {
  // Every input is read afresh on each call, S and X from the fields the handlers keep and the
  // basement and building type from the controls.
  const Textos_de_escape textos = Textos_de(::Calcula_medios_de_escape(
      Superficie_de_calculo, Metros_por_persona, CheckBox1->Checked(), RadioGroup1->ItemIndex() == 0));
  Edit3->SetText(textos.Personas_a_evacuar);
  Edit4->SetText(textos.Unidades_de_escape);
  Edit5->SetText(textos.Medios_requeridos);
  Edit6->SetText(textos.Ancho_minimo);
}

void TFormParametros::Guarda_bloque_de_sector() {
  Datos_de_parametros datos;
  datos.Id_de_sector = Id_de_sector;
  datos.Superficie_total = Edit1->Text();
  datos.Superficie_transitable = Edit2->Text();
  // The factor is stored as a code made from the list index when one is chosen, otherwise from the
  // typed value; Aplica_factor turns it back into either.
  datos.Codigo_de_factor = Codigo_de_factor(ComboBox1->ItemIndex(), Factor_tecleado(ComboBox1->Text()));
  datos.Segundo_subsuelo = CheckBox1->Checked();
  datos.Edificio_nuevo = RadioGroup1->ItemIndex() == 0;
  datos.Personas_a_evacuar = Edit3->Text();
  datos.Unidades_de_escape = Edit4->Text();
  datos.Medios_de_escape_actuales = Edit7->Text();
  datos.Ancho_minimo_actual = Edit8->Text();
  // Replaces the caller's whole list, so Lista_del_sector must be set before Aceptar; the required
  // means and minimum width are not written here.
  Lista_del_sector->Strings = Lineas_de_bloque_de_parametros(datos);
}

void TFormParametros::FormShow(TObject*) {
  // With no block given the form keeps its defaults.
  if (!Lista_del_sector) return;
  for (const Valores_de_bloque& valores : Lee_bloque_de_parametros(Lista_del_sector->Strings, Id_de_sector)) {
    Aplica(valores);
    // The actual minimum width is what triggers a recalculation, so the required values, which
    // Guarda_bloque_de_sector does not write, show again.
    if (valores.Ancho_minimo_actual) {
      Edit8->SetText(*valores.Ancho_minimo_actual);
      Calcula_medios_de_escape();
    }
  }
}

void TFormParametros::Aplica(const Valores_de_bloque& valores) {
  // Surfaces show with two decimals, so 12.5 reads as "12.50".
  if (valores.Superficie_total) Edit1->SetText(FormatFloat("0.00", Superficie_de_bloque(*valores.Superficie_total)));
  if (valores.Superficie_transitable) {
    // The edit's change handling takes the surface again from the text
    // shown, so that the calculation uses its two decimals.
    Superficie_de_calculo = Superficie_de_bloque(*valores.Superficie_transitable);
    Edit2->SetText(FormatFloat("0.00", Superficie_de_calculo));
  }
  if (valores.Factor_de_ocupacion) Aplica_factor(*valores.Factor_de_ocupacion);
  // "1" checks the basement box and any other value clears it; "nuevo" selects Nueva and any other
  // value selects Existente.
  if (valores.Segundo_subsuelo) CheckBox1->SetChecked(*valores.Segundo_subsuelo == "1");
  if (valores.Edificio) RadioGroup1->SetItemIndex(*valores.Edificio == "nuevo" ? 0 : 1);
  if (valores.Personas_a_evacuar) Edit3->SetText(*valores.Personas_a_evacuar);
  if (valores.Unidades_de_escape) Edit4->SetText(*valores.Unidades_de_escape);
  if (valores.Medios_de_escape_actuales) Edit7->SetText(*valores.Medios_de_escape_actuales);
}

void TFormParametros::Aplica_factor(const QString& codigo) {
  // A code that is not an integer reads as 0.
  const Factor_de_ocupacion factor = Factor_de_codigo(StrToIntDef(codigo, 0));
  Metros_por_persona = factor.Metros_por_persona;
  // A negative use with a positive factor means a typed factor, shown as its number in the edit
  // part; otherwise the list entry at that use is selected.
  if (factor.Uso < 0 && factor.Metros_por_persona > 0)
    ComboBox1->SetText(QString::number(factor.Metros_por_persona));
  else
    ComboBox1->SetItemIndex(factor.Uso);
}

void TFormParametros::Edit1KeyPress(TObject* Sender, QChar& Key) {
  // Bound only to the four TEdits in Conecta_eventos, so the cast finds an edit.
  Filtra_tecla_de_numero(*dynamic_cast<TEdit*>(Sender), Key);
}

void TFormParametros::Edit2Change(TObject*) {
  // Recalculates only when Toma_superficie reports that it took a surface from the text.
  if (Toma_superficie(*Edit2, Superficie_de_calculo)) Calcula_medios_de_escape();
}

void TFormParametros::ComboBox1Change(TObject*) {
  const int uso = ComboBox1->ItemIndex();
  // A chosen list entry gives its own metres per person; with none chosen the typed text is parsed
  // by Factor_tecleado.
  Metros_por_persona = uso >= 0 ? Usos_de_ocupacion[uso].Metros_por_persona : Factor_tecleado(ComboBox1->Text());
  Calcula_medios_de_escape();
}

void TFormParametros::CheckBox1Click(TObject*) { Calcula_medios_de_escape(); }

void TFormParametros::RadioGroup1Click(TObject*) { Calcula_medios_de_escape(); }

void TFormParametros::Button1Click(TObject*) {
  // Recomputes first so that the persons and exit units written come from the inputs as they
  // stand.
  Calcula_medios_de_escape();
  Guarda_bloque_de_sector();
}

void TFormParametros::SpeedButton1Click(TObject*) { Abre_ayuda(this); }
