/*
 * The dialog for one fire sector. The constructor builds the controls, wires their events and
 * loads the materials list into the name picker and the calorific map. Every change to the area,
 * risk grade, ventilation or a grid cell calls Calcula_carga_de_fuego, which writes the four
 * results and refreshes the notice of unknown materials. On show, the sector's stored block is
 * read back into the controls. On "Aceptar" the results are recalculated and the block is
 * rewritten from the controls. The key handlers hold typed values to the widths the block reader
 * cuts, and a file-level flag keeps the risk edit's own rewrite from running its change handler
 * again.
 */
#include "CalcularSector.h"

#include <QPainter>

#include "Bloque_de_sector.h"
#include "Cargalistadematerias.h"
#include "Selector_de_condiciones.h"
#include "Ucalcular.h"
#include "base/Carpetas.h"
#include "base/Codificacion.h"
#include "base/Conversiones.h"
#include "base/Excepciones.h"
#include "dialogos/Campo_numerico.h"
#include "formularios/Sistema.h"
#include "textos/Textos.h"
#include "textos/Uvalidanumero.h"

namespace {

// Widths that the block's reader takes back: what is typed must fit, so
// that what is stored is what comes back.
constexpr int ancho_de_peso = 10;
constexpr int ancho_de_clase = 10;
constexpr int ancho_de_condiciones = 40;  // both codes with their "~"

// Backspace and the control characters of Ctrl+C, Ctrl+V and Ctrl+X, which the key filters let
// through untouched.
const QChar retroceso(8);
const QChar copiar(3), pegar(22), cortar(24);

// Shared by every dialog: only one is open at a time.
bool cambiando_riesgo = false;

// The notice of the materials the calculation counts as nothing: the names
// given, then how many more there are.
QString Aviso_de(const QStringList& nombradas, qsizetype mas) {
  // Worked example: names {"Pino", "Lana"} with mas 3 end in "Pino, Lana y 3 más."; no names with
  // mas 5 end in "5 materias."; mas 0 ends the list with a full stop.
  const QString comienzo = QString::fromUtf8("No figuran en la lista de materias y no suman a la carga de fuego: ");
  if (nombradas.isEmpty()) return comienzo + QString::fromUtf8("%1 materias.").arg(mas);
  if (mas == 0) return comienzo + nombradas.join(", ") + ".";
  return comienzo + nombradas.join(", ") + QString::fromUtf8(" y %1 más.").arg(mas);
}

// As many names as the label shows whole, in their order.
QString Aviso_que_cabe(const QLabel& rotulo, const QStringList& desconocidas) {
  if (desconocidas.isEmpty()) return {};
  const QRect lugar = rotulo.contentsRect();
  // Tries every name first, then one fewer each time, and keeps the first notice whose
  // word-wrapped height fits the label's content rect. With 7 unknown names of which 4 fit, the
  // label shows those 4 and "y 3 más."; if not even one fits, only the count is shown.
  for (qsizetype nombradas = desconocidas.size(); nombradas > 0; --nombradas) {
    const QString aviso = Aviso_de(desconocidas.mid(0, nombradas), desconocidas.size() - nombradas);
    if (rotulo.fontMetrics().boundingRect(lugar, Qt::TextWordWrap, aviso).height() <= lugar.height()) return aviso;
  }
  return Aviso_de({}, desconocidas.size());
}

// The three fire-class pictograms A, B and C.
QPixmap Pictogramas_de_clases() {
  // Three 90×100 boxes at x 10, 110 and 210, 19 pixels from the top. The forma field picks a
  // triangle, an inset rectangle or an ellipse. The white letter is centred in the box's lower
  // part, from 20 pixels below its top.
  QPixmap imagen(300, 137);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  QFont letra = pintor.font();
  letra.setPixelSize(56);
  letra.setBold(true);
  pintor.setFont(letra);
  const struct {
    QColor color;
    QString letra;
    int forma;
  } clases[] = {{QColor(0, 140, 60), "A", 0}, {QColor(200, 30, 30), "B", 1}, {QColor(30, 80, 200), "C", 2}};
  for (int i = 0; i < 3; ++i) {
    const QRect caja(10 + i * 100, 19, 90, 100);
    pintor.setBrush(clases[i].color);
    pintor.setPen(Qt::NoPen);
    if (clases[i].forma == 0)
      pintor.drawPolygon(QPolygon({QPoint(caja.center().x(), caja.top()), caja.bottomLeft(), caja.bottomRight()}));
    else if (clases[i].forma == 1)
      pintor.drawRect(caja.adjusted(5, 10, -5, -10));
    else
      pintor.drawEllipse(caja.adjusted(0, 5, 0, -5));
    pintor.setPen(Qt::white);
    pintor.drawText(caja.adjusted(0, 20, 0, 0), Qt::AlignCenter, clases[i].letra);
  }
  return imagen;
}

// Labels end a few pixels before the edit they name, whatever the font.
TLabel* Rotulo(QWidget* hoja, const char* texto, int arriba) {
  auto rotulo = new TLabel(hoja, QString::fromUtf8(texto));
  rotulo->setGeometry(0, arriba - 2, 135, 17);
  rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return rotulo;
}

}  // namespace

// Carga_materias runs before any value is set, so the calorific map and the grid's row count exist
// before a calculation can read them. It may throw, leaving the dialog unfinished. The risk edit,
// first set to "1" while building, ends at "3" with table row 3 selected.
TFCalcular::TFCalcular(QWidget* propietario, double superficie)
    : TForm(propietario), Superficie_de_sector(superficie) {
  Construye_controles();
  Conecta_eventos();

  Label9->SetCaption(QString::fromUtf8("Condiciones específicas de\nConstrucción y de Extinción\n(opcional)"));
  EditArea->SetText(FloatToStr(superficie));
  StringGrid1->SetCells(0, 0, "Materia");
  StringGrid1->SetCells(1, 0, "Peso [Kg]");
  Carga_materias();
  Llena_tabla_de_riesgos();
  ComboBox2->SetItemIndex(0);
  StringGrid2->SetRow(3);
  Edit3->SetText("3");
}

void TFCalcular::Construye_controles() {
  SetCaption(QString::fromUtf8("Pirandel - Velmora - Cálculo de Carga de fuego y Potencial Extintor "));
  SetClientSize(893, 668);
  SetFont("Tahoma", 11);

  Panel1 = Coloca(new TPanel(this), 0, 0, 893, 28);
  Panel3 = Coloca(new TPanel(this), 0, 28, 893, 640);
  Panel3->setFrameShape(QFrame::NoFrame);
  SpeedButton2 = Coloca(new TSpeedButton(Panel3, "?"), 841, 6, 23, 22);
  PageControl1 = Coloca(new TPageControl(Panel3), 25, 22, 843, 574);
  TabSheet1 = PageControl1->AgregaPagina(QString::fromUtf8("Parámetros"));
  QWidget* hoja = TabSheet1;

  LArea = Rotulo(hoja, "Superficie:", 40);
  EditArea = Coloca(new TEdit(hoja), 139, 37, 110, 21);
  EditArea->SetCharCase(TEditCharCase::ecUpperCase);
  Label6 = Coloca(new TLabel(hoja, QString::fromUtf8("m²")), 264, 40);
  Label7 = Rotulo(hoja, "Tipo de ventilación:", 80);
  ComboBox2 = Coloca(new TComboBox(hoja), 139, 77, 110, 21);
  ComboBox2->Add("Natural");
  ComboBox2->Add("Forzada");
  Label2 = Rotulo(hoja, "Clase de fuego:", 149);
  Edit2 = Coloca(new TEdit(hoja), 139, 146, 110, 21);
  Edit2->SetCharCase(TEditCharCase::ecUpperCase);
  Edit2->SetMaxLength(ancho_de_clase);
  Image1 = Coloca(new TImage(hoja), 262, 122, 129, 53);
  Image1->SetPicture(Pictogramas_de_clases());
  Label3 = Rotulo(hoja, "Grado de riesgo:", 216);
  Edit3 = Coloca(new TEdit(hoja), 139, 213, 33, 21);
  Edit3->SetText("1");

  // The risk table has 2 columns and 9 rows: a header, codes 1 to 7, and "NP" in row 8, as
  // Llena_tabla_de_riesgos fills them. Edit3Change relies on this layout.
  StringGrid2 = Coloca(new TStringGrid(hoja, 2, 9), 86, 240, 321, 241);
  StringGrid2->SetRowSelect(true);
  StringGrid2->SetColWidth(0, 69);
  StringGrid2->SetColWidth(1, 224);
  // The materials grid starts with a header row and one row; Carga_materias then sets its row
  // count.
  StringGrid1 = Coloca(new TStringGrid(hoja, 2, 2), 536, 37, 281, 257);
  StringGrid1->SetColWidth(0, 172);
  StringGrid1->SetColWidth(1, 89);
  // The name picker stays hidden until StringGrid1MouseDown places it over a name cell.
  ComboBox1 = Coloca(new TComboBox(hoja, true), 536, 58, 169, 21);
  ComboBox1->setMaxVisibleItems(12);
  ComboBox1->hide();
  CheckBox1 = Coloca(new TCheckBox(hoja, "Incluir en el informe"), 536, 296, 129, 17);
  CheckBox1->setToolTip("Incluir los materiales seleccionados en el informe");
  CheckBox1->SetChecked(true);
  // Aviso_que_cabe measures notices against this label's 281×40 content area, so its size decides
  // how many names are shown.
  Aviso_de_materias = Coloca(new TLabel(hoja), 536, 316, 281, 40);
  Aviso_de_materias->setWordWrap(true);
  Aviso_de_materias->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette rojo = Aviso_de_materias->palette();
  rojo.setColor(QPalette::WindowText, QColor(160, 0, 0));
  Aviso_de_materias->setPalette(rojo);

  Shape1 = Coloca(new TPanel(hoja), 536, 359, 281, 145);
  Shape1->setFrameShadow(QFrame::Sunken);
  // Each result is a read-only edit with its caption 3 pixels lower to its right; the rows are 27
  // pixels apart.
  const auto resultado = [&](int arriba, const char* rotulo, TLabel*& etiqueta) {
    TEdit* edit = Coloca(new TEdit(hoja), 559, arriba, 121, 21);
    edit->SetReadOnly(true);
    etiqueta = Coloca(new TLabel(hoja, QString::fromUtf8(rotulo)), 702, arriba + 3);
    return edit;
  };
  Edit1 = resultado(379, "Carga de fuego", Label1);
  Edit4 = resultado(406, "Potencial extintor A", Label4);
  Edit5 = resultado(433, "Potencial extintor B", Label5);
  Edit6 = resultado(460, "Resistencia al Fuego", Label8);

  Label9 = Coloca(new TLabel(hoja, QString::fromUtf8("Condiciones específicas:")), 0, 488, 175, 54);
  Label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label9->setWordWrap(true);
  Edit7 = Coloca(new TEdit(hoja), 183, 505, 94, 21);
  Edit7->setToolTip(QString::fromUtf8("Condiciones específicas de Construcción"));
  Edit7->SetCharCase(TEditCharCase::ecUpperCase);
  Edit8 = Coloca(new TEdit(hoja), 283, 505, 94, 21);
  Edit8->setToolTip(QString::fromUtf8("Condiciones específicas de Extinción"));
  Edit8->SetCharCase(TEditCharCase::ecUpperCase);
  SpeedButton1 = Coloca(new TSpeedButton(hoja, QString::fromUtf8("◄")), 389, 505, 23, 21);
  SpeedButton1->setToolTip("Abre la tabla de valores sugeridos");

  Button1 = Coloca(new TButton(Panel3, "Aceptar"), 696, 602, 75, 25);
  Button1->ModalResult = mrOk;
  Button2 = Coloca(new TButton(Panel3, "Cancelar"), 793, 602, 75, 25);
  Button2->ModalResult = mrCancel;
  Button2->Cancel = true;

  setTabOrder(Edit2, EditArea);
  setTabOrder(EditArea, StringGrid2);
  setTabOrder(StringGrid2, Edit3);
  setTabOrder(Edit3, StringGrid1);
  setTabOrder(StringGrid1, ComboBox2);
  setTabOrder(ComboBox2, Edit7);
  setTabOrder(Edit7, Edit8);
}

void TFCalcular::Conecta_eventos() {
  using namespace std::placeholders;
  OnShow = [this](TObject* s) { FormShow(s); };
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox1->OnExit = [this](TObject* s) { ComboBox1Exit(s); };
  // The grid and key events pass more than the sender, so the handlers are bound with placeholders
  // for every argument.
  StringGrid1->OnMouseDown = std::bind(&TFCalcular::StringGrid1MouseDown, this, _1, _2, _3, _4, _5);
  StringGrid1->OnSelectCell = std::bind(&TFCalcular::StringGrid1SelectCell, this, _1, _2, _3, _4);
  StringGrid1->OnKeyPress = std::bind(&TFCalcular::StringGrid1KeyPress, this, _1, _2);
  StringGrid1->OnSetEditText = std::bind(&TFCalcular::StringGrid1SetEditText, this, _1, _2, _3, _4);
  StringGrid2->OnSelectCell = std::bind(&TFCalcular::StringGrid2SelectCell, this, _1, _2, _3, _4);
  Edit3->OnChange = [this](TObject* s) { Edit3Change(s); };
  EditArea->OnChange = [this](TObject* s) { EditAreaChange(s); };
  EditArea->OnKeyPress = std::bind(&TFCalcular::EditAreaKeyPress, this, _1, _2);
  Edit7->OnKeyPress = std::bind(&TFCalcular::CondicionesKeyPress, this, _1, _2);
  Edit8->OnKeyPress = std::bind(&TFCalcular::CondicionesKeyPress, this, _1, _2);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
}

// Lee_materias_del_dialogo turns the list's lines into picker items and the calorific map. The
// grid then gets as many rows as the list has lines, header included. Setting item 0 happens while
// no picker row is set, so ComboBox1Change ignores it.
void TFCalcular::Carga_materias() {
  TStringList lista;
  if (!Carga_lista_de_materias(lista)) throw Exception("Error al cargar la lista de materias.");
  Materias_del_dialogo materias = Lee_materias_del_dialogo(lista.Strings);
  ComboBox1->BeginUpdate();
  for (const QString& elemento : materias.Elementos_del_selector) ComboBox1->Add(elemento);
  ComboBox1->EndUpdate();
  Poder_calorifico = std::move(materias.Poder_calorifico);
  ComboBox1->SetItemIndex(0);
  StringGrid1->SetRowCount(lista.Count());
}

void TFCalcular::Llena_tabla_de_riesgos() {
  const char* const riesgos[9][2] = {{"Riesgo", "Clasificación"}, {"1", "Explosivo"},
                                     {"2", "Inflamable"},        {"3", "Muy Combustible"},
                                     {"4", "Combustible"},       {"5", "Poco Combustible"},
                                     {"6", "Incombustible"},     {"7", "Refractarios"},
                                     {"NP", "No permitido"}};
  for (int columna = 0; columna < 2; ++columna)
    for (int fila = 0; fila < 9; ++fila) StringGrid2->SetCells(columna, fila, QString::fromUtf8(riesgos[fila][columna]));
}

// Empty rows are included; Lineas_de_bloque_de_sector drops the rows without a name when writing.
std::vector<Fila_de_materia> TFCalcular::Materias_de_la_rejilla() const {
  std::vector<Fila_de_materia> materias;
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    materias.push_back({StringGrid1->Cells(0, fila), StringGrid1->Cells(1, fila)});
  return materias;
}

// Reads the area from Superficie_de_sector, which EditAreaChange keeps up to date, not from the
// edit. The risk is passed as text and may be "NP", and the ventilation index may be -1. Keeps the
// numeric load in Carga_de_fuego and shows the text results.
void TFCalcular::Calcula_carga_de_fuego() {
  Datos_de_carga datos;
  datos.Superficie = Superficie_de_sector;
  datos.Materias = Materias_de_la_rejilla();
  datos.Grado_de_riesgo = Edit3->Text();
  datos.Ventilacion = ComboBox2->ItemIndex();
  const Resultado_de_carga resultado = ::Calcula_carga_de_fuego(datos, Poder_calorifico);
  Carga_de_fuego = resultado.Carga;
  Edit1->SetText(resultado.Carga_de_fuego);
  Edit4->SetText(resultado.Potencial_extintor_a);
  Edit5->SetText(resultado.Potencial_extintor_b);
  Edit6->SetText(resultado.Resistencia_al_fuego);
  Muestra_materias_desconocidas();
}

void TFCalcular::Muestra_materias_desconocidas() {
  const QStringList desconocidas = ::Materias_desconocidas(Materias_de_la_rejilla(), Poder_calorifico);
  // The label holds some five names; the tip holds them all.
  Aviso_de_materias->SetCaption(Aviso_que_cabe(*Aviso_de_materias, desconocidas));
  // The tooltip passes 0 as the remaining count, so every name appears; with no unknown materials
  // there is no tip at all.
  Aviso_de_materias->setToolTip(desconocidas.isEmpty() ? QString() : Aviso_de(desconocidas, 0));
}

// Replaces the whole caller's list with one block built from the controls as they stand, so
// Lista_del_sector must be set before "Aceptar". The stored results are whatever the result edits
// show.
void TFCalcular::Guarda_bloque_de_sector() {
  Datos_de_sector datos;
  datos.Id_de_sector = Id_de_sector;
  datos.Clase_de_fuego = Edit2->Text();
  datos.Grado_de_riesgo = Edit3->Text();
  datos.Materias = Materias_de_la_rejilla();
  datos.Carga_de_fuego = Edit1->Text();
  datos.Potencial_extintor_a = Edit4->Text();
  datos.Potencial_extintor_b = Edit5->Text();
  datos.Resistencia_al_fuego = Edit6->Text();
  datos.Ventilacion = ComboBox2->ItemIndex();
  datos.Condiciones_de_construccion = Edit7->Text();
  datos.Condiciones_de_extincion = Edit8->Text();
  Lista_del_sector->Strings = Lineas_de_bloque_de_sector(datos);
}

// The checkbox is loaded from Incluir_materias before the block is read. Without a sector list the
// dialog keeps the constructor's values.
void TFCalcular::FormShow(TObject*) {
  CheckBox1->SetChecked(Incluir_materias);
  if (Lista_del_sector) Lee_bloque_de_sector();
  // The stored results stay on show, but the user sees at once which
  // materials the next calculation will count as nothing.
  Muestra_materias_desconocidas();
}

// The readings are applied in order, so a later block of the same sector overwrites the fields it
// sets. Unset fields leave their controls alone.
void TFCalcular::Lee_bloque_de_sector() {
  for (const Lectura_de_sector& lectura : ::Lee_bloque_de_sector(Lista_del_sector->Strings, Id_de_sector)) {
    if (lectura.Clase_de_fuego) Edit2->SetText(*lectura.Clase_de_fuego);
    if (lectura.Grado_de_riesgo) Edit3->SetText(*lectura.Grado_de_riesgo);
    // Row 0 is the header: 3 stored materials need 4 rows. The grid only grows here, so rows past
    // the stored materials keep their contents.
    const int filas_necesarias = int(lectura.Materias.size()) + 1;
    if (StringGrid1->RowCount() < filas_necesarias) StringGrid1->SetRowCount(filas_necesarias);
    for (std::size_t i = 0; i < lectura.Materias.size(); ++i) {
      StringGrid1->SetCells(0, int(i) + 1, lectura.Materias[i].Nombre);
      StringGrid1->SetCells(1, int(i) + 1, lectura.Materias[i].Peso);
    }
    if (lectura.Carga_de_fuego) Edit1->SetText(*lectura.Carga_de_fuego);
    if (lectura.Potencial_extintor_a) Edit4->SetText(*lectura.Potencial_extintor_a);
    if (lectura.Potencial_extintor_b) Edit5->SetText(*lectura.Potencial_extintor_b);
    if (lectura.Resistencia_al_fuego) Edit6->SetText(*lectura.Resistencia_al_fuego);
    // Only 0 and 1 name a list item; any other stored number, such as -1 written when nothing was
    // selected, clears the selection.
    if (lectura.Ventilacion) ComboBox2->SetItemIndex(*lectura.Ventilacion == 0 || *lectura.Ventilacion == 1 ? *lectura.Ventilacion : -1);
    if (lectura.Condiciones_de_construccion) Edit7->SetText(*lectura.Condiciones_de_construccion);
    if (lectura.Condiciones_de_extincion) Edit8->SetText(*lectura.Condiciones_de_extincion);
  }
}

// Recalculating first makes the stored results match the materials, risk and ventilation stored
// beside them.
void TFCalcular::Button1Click(TObject*) {
  Calcula_carga_de_fuego();
  Guarda_bloque_de_sector();
}

void TFCalcular::ComboBox1Change(TObject*) {
  // The row is -1 whenever the picker is closed, so index changes made while it is hidden, as in
  // Carga_materias or StringGrid1MouseDown before the row is set, write nothing.
  if (fila_del_selector_ < 1) return;
  const int elegido = ComboBox1->ItemIndex();
  StringGrid1->SetCells(0, fila_del_selector_, elegido < 0 ? QString() : Trim(ComboBox1->Item(elegido)));
  Calcula_carga_de_fuego();
}

void TFCalcular::ComboBox1Exit(TObject*) {
  // Leaving the picker without a choice leaves the cell as it was.
  ComboBox1->hide();
  // Clearing the row stops any later index change from writing into the cell that was just left.
  fila_del_selector_ = -1;
  StringGrid1->setFocus();
}

void TFCalcular::StringGrid1MouseDown(TObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  int columna, fila;
  StringGrid1->MouseToCell(X, Y, columna, fila);
  if (fila < 0) return;
  // A click on the last row adds an empty row below it, so there is always a free row for a new
  // material.
  if (fila == StringGrid1->RowCount() - 1) StringGrid1->SetRowCount(StringGrid1->RowCount() + 1);
  // The header and the weight column use in-place editing; only name cells open the picker.
  if (columna != 0 || fila == 0) {
    StringGrid1->SetEditing(true);
    return;
  }
  StringGrid1->SetEditing(false);
  // Preselects the cell's current name; this runs before the row is recorded, so ComboBox1Change
  // skips it.
  ComboBox1->SetItemIndex(ComboBox1->IndexOf(StringGrid1->Cells(0, fila)));
  // The picker writes into the cell it was opened on, whichever button
  // opened it.
  fila_del_selector_ = fila;
  const QRect celda = StringGrid1->CellRect(0, fila);
  // Places the picker over the cell by adding the grid's position to the cell's rectangle, 1 pixel
  // inside.
  ComboBox1->setGeometry(StringGrid1->x() + celda.left() + 1, StringGrid1->y() + celda.top() + 1, celda.width() + 1,
                         celda.height() + 1);
  ComboBox1->show();
  ComboBox1->raise();
  ComboBox1->SetFocus();
}

// Names can only come from the picker; only the weight column takes typing.
void TFCalcular::StringGrid1SelectCell(TObject*, int ACol, int, bool&) { StringGrid1->SetEditing(ACol != 0); }

void TFCalcular::StringGrid1KeyPress(TObject*, QChar& Key) {
  // Only the weight column is checked; keys in the name column pass as they are.
  if (StringGrid1->Col() != 1) return;
  if (Key == retroceso || Key == copiar || Key == pegar || Key == cortar) return;
  // Either decimal mark is turned into the system's one before the candidate text is tested.
  if (Key == '.' || Key == ',') Key = Separador_decimal();
  const QString candidato = StringGrid1->Texto_con_tecla(Key);
  // A zero key swallows the keystroke. For example, "-" or an eleventh character is refused with a
  // beep.
  if (!Es_numero(candidato) || candidato.contains('-') || candidato.size() > ancho_de_peso) {
    Key = QChar(0);
    MessageBeep();
  }
}

// Every committed cell text triggers a new calculation.
void TFCalcular::StringGrid1SetEditText(TObject*, int, int, const QString&) { Calcula_carga_de_fuego(); }

void TFCalcular::StringGrid2SelectCell(TObject*, int, int ARow, bool&) {
  // Rows 1 to 8 copy their code into the risk edit; Edit3Change then keeps the table and the edit
  // in step.
  if (ARow >= 1 && ARow <= 8) Edit3->SetText(StringGrid2->Cells(0, ARow));
}

void TFCalcular::Edit3Change(TObject*) {
  // An empty edit is left alone so the user can clear it and type a new code.
  if (cambiando_riesgo || Edit3->Text().isEmpty()) return;
  int codigo = 0;
  try {
    // Text that is not a number throws EConvertError, so codigo stays 0 and is treated as "NP".
    codigo = StrToInt(Edit3->Text());
  } catch (const EConvertError&) {
  }
  const bool es_codigo = codigo >= 1 && codigo <= 7;
  StringGrid2->SetRow(es_codigo ? codigo : 8);
  // "03", " 3" or "9" show as the code they stand for.
  const QString canonico = es_codigo ? QString::number(codigo) : QString("NP");
  if (Edit3->Text() != canonico) {
    // The flag stops the change event raised by this SetText from running the handler again.
    cambiando_riesgo = true;
    Edit3->SetText(canonico);
    cambiando_riesgo = false;
  }
  // Selecting "NP" lets the next keystroke replace it.
  if (!es_codigo) Edit3->SelectAll();
  Calcula_carga_de_fuego();
}

void TFCalcular::EditAreaKeyPress(TObject*, QChar& Key) { Filtra_tecla_de_numero(*EditArea, Key); }

void TFCalcular::EditAreaChange(TObject*) {
  // Recalculates only when Toma_superficie reports that it took a value from the edit.
  if (Toma_superficie(*EditArea, Superficie_de_sector)) Calcula_carga_de_fuego();
}

void TFCalcular::CondicionesKeyPress(TObject* Sender, QChar& Key) {
  // "~" separates the two codes in the block; both codes together must fit
  // the width the block is read back with.
  if (Key == '~') {
    Key = QChar(0);
    return;
  }
  // Control keys such as backspace are not counted against the width.
  if (!Key.isPrint()) return;
  auto edit = dynamic_cast<TEdit*>(Sender);
  // This handler is wired only to Edit7 and Edit8, so the other edit is whichever one did not send
  // the key.
  TEdit* otro = edit == Edit7 ? Edit8 : Edit7;
  // The 1 counts the "~". For example, with 3 characters becoming 4 here and 35 in the other edit,
  // the total is 4+1+35 = 40 and the key is accepted; one more is refused.
  if (edit->Texto_con_tecla(Key).size() + 1 + otro->Text().size() > ancho_de_condiciones) Key = QChar(0);
}

// Mirrors the box into the field that FormShow loads it from next time.
void TFCalcular::CheckBox1Click(TObject*) { Incluir_materias = CheckBox1->Checked(); }

void TFCalcular::ComboBox2Change(TObject*) { Calcula_carga_de_fuego(); }

void TFCalcular::SpeedButton1Click(TObject*) {
  TFCondiciones condiciones(this);
  if (condiciones.ShowModal() != mrOk) return;
  // Both edits are cleared first, so a selection without a second piece leaves the extinction edit
  // empty.
  Edit7->SetText(QString());
  Edit8->SetText(QString());
  std::vector<std::string> piezas;
  // The selector's text is split at "-", not at the block's "~". The first piece goes to
  // construction and the second, if any, to extinction.
  Divide_texto(Convierte_a_string(condiciones.Edit1->Text()), piezas, "-", false);
  Edit7->SetText(Desde_1252(piezas[0]));
  if (piezas.size() >= 2) Edit8->SetText(Desde_1252(piezas[1]));
}

// Opens the help PDF kept in the program's folder.
void TFCalcular::SpeedButton2Click(TObject*) { Abre_documento(Carpeta_del_programa() + "/Ayuda de Pirandel.pdf"); }
