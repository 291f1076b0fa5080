/*
 * Builds the company picker and runs it. The constructor lists every company, with no search text,
 * and a search refills the list through Llena_empresas. Ids_de_empresas maps each item's row
 * number to its company id. A click on a company reads its record by that id into
 * Empresa_mostrada, shows its fields and fills the address and contact lists. A click on one of
 * those fills the memo or the contact line. Aceptar copies the shown name, tax id, and the split
 * address into the chosen fields.
 */
#include "dialogos/UEntidades.h"

#include "arranque/Directorioempresas.h"
#include "base/Codificacion.h"
#include "base/Conversiones.h"
#include "base/Texto_de_campo.h"
#include "directorio/Directorio.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "textos/Textos.h"

// The program folder is taken once, here, and is what NuevaEmpresaClick starts the directory from.
TFormEntidades::TFormEntidades(Velsqlite& base, QWidget* propietario)
    : TForm(propietario), Base_de_datos(base), Carpeta_de_programas(Carpeta_del_programa()) {
  Construye_controles();
  Llena_empresas(Empresas_del_selector(Base_de_datos, std::nullopt));
}

void TFormEntidades::Construye_controles() {
  SetCaption("Directorio de Empresas");
  SetClientSize(696, 472);
  SetFont("Tahoma", 11);

  GroupBox2 = new TGroupBox(this, "Buscar ");
  GroupBox2->setGeometry(8, 8, 457, 57);
  Edit2 = new TEdit(GroupBox2);
  Edit2->setGeometry(12, 22, 340, 21);
  BBuscar = new TButton(GroupBox2, "Buscar");
  BBuscar->setGeometry(362, 20, 83, 25);
  BBuscar->OnClick = [this](TObject* s) { BBuscarClick(s); };

  GroupBox1 = new TGroupBox(this, "Nueva ");
  GroupBox1->setGeometry(473, 8, 215, 57);
  NuevaEmpresa = new TButton(GroupBox1, "Añadir");
  NuevaEmpresa->setGeometry(66, 20, 83, 25);
  NuevaEmpresa->OnClick = [this](TObject* s) { NuevaEmpresaClick(s); };

  GroupBox3 = new TGroupBox(this, "Seleccionar ");
  GroupBox3->setGeometry(8, 71, 680, 333);
  const auto etiqueta = [this](const QString& texto, int izquierda, int arriba) {
    auto nueva = new TLabel(GroupBox3, texto);
    nueva->move(izquierda, arriba);
    return nueva;
  };
  const auto lista = [this](int izquierda) {
    auto nueva = new TSortedListBox(GroupBox3);
    nueva->setGeometry(izquierda, 34, 208, 144);
    nueva->SetItemHeight(13);
    // All three lists share ListBox1Click, which tells them apart by Sender.
    nueva->OnClick = [this](TObject* s) { ListBox1Click(s); };
    return nueva;
  };
  Label1 = etiqueta("Empresa", 12, 18);
  Label2 = etiqueta("Domicilio", 236, 18);
  Label3 = etiqueta("Contacto", 460, 18);
  ListBox1 = lista(12);
  ListBox2 = lista(236);
  ListBox3 = lista(460);

  const auto linea = [this](int arriba) {
    auto nueva = new TEdit(GroupBox3);
    nueva->setGeometry(100, arriba, 568, 21);
    nueva->SetReadOnly(true);
    nueva->setFrame(false);
    return nueva;
  };
  Label4 = etiqueta("Empresa", 12, 194);
  Edit1 = linea(190);
  Label8 = etiqueta("Id. Tributaria", 12, 218);
  Edit5 = linea(214);
  Label5 = etiqueta("Domicilio", 12, 242);
  Memo1 = new TMemo(GroupBox3);
  Memo1->setGeometry(100, 238, 568, 36);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Label6 = etiqueta("Contacto", 12, 284);
  Edit4 = linea(280);

  BAceptar = new TButton(this, "Aceptar");
  BAceptar->setGeometry(528, 440, 75, 25);
  BAceptar->ModalResult = mrOk;
  BAceptar->OnClick = [this](TObject* s) { BAceptarClick(s); };
  Button2 = new TButton(this, "Cancelar");
  Button2->setGeometry(613, 440, 75, 25);
  Button2->ModalResult = mrCancel;
  Button2->Cancel = true;
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };

  SetTabOrder(
      {BAceptar, Button2, NuevaEmpresa, Edit2, BBuscar, ListBox1, ListBox2, ListBox3, Edit1, Edit4, Memo1, Edit5});
  // The focus starts on Aceptar, so Enter takes the company on show.
  OnShow = [this](TObject*) { BAceptar->setFocus(); };
}

// The rows of the last company query, in its order: the map is keyed by
// the row number that each sorted item carries, never by its position.
void TFormEntidades::Llena_empresas(const std::vector<Empresa_del_selector>& empresas) {
  ListBox1->Clear();
  // The map is emptied along with the list, so no id from an earlier search can survive.
  Ids_de_empresas.clear();
  ListBox1->BeginUpdate();
  for (int fila = 0; fila < int(empresas.size()); ++fila) {
    // The item carries its row as data; the sorted list may put it anywhere.
    ListBox1->Add(empresas[fila].nombre, fila);
    Ids_de_empresas[fila] = empresas[fila].id;
  }
  ListBox1->EndUpdate();
}

void TFormEntidades::BBuscarClick(TObject*) { Llena_empresas(Empresas_del_selector(Base_de_datos, Edit2->Text())); }

void TFormEntidades::ListBox1Click(TObject* Sender) {
  if (Sender == ListBox1) {
    // A click that leaves nothing selected gives index -1 and does nothing.
    if (ListBox1->ItemIndex() < 0) return;
    const int fila = ListBox1->Dato(ListBox1->ItemIndex());
    std::optional<DatosEmpresa> empresa = Empresa_de(Base_de_datos, Ids_de_empresas[fila]);
    // Empresa_eliminada returns void, so its call can be returned. Empresa_mostrada is left as it
    // was.
    if (!empresa) return Empresa_eliminada(ListBox1->Item(ListBox1->ItemIndex()));
    Empresa_mostrada = std::move(*empresa);
    // What another program stored and a field does not take (a NUL, a
    // control character) reaches neither this dialog nor the study.
    Como_lo_toman_los_campos(Empresa_mostrada);
    Edit1->SetText(A_la_vista(Empresa_mostrada.nombre));
    Edit5->SetText(A_la_vista(Empresa_mostrada.CUIT));
    Muestra_domicilios(fila);
    Muestra_personas(fila);
    // The memo and the contact line belonged to the previous company's lists, so they are emptied.
    Memo1->Clear();
    Edit4->SetText({});
  } else if (Sender == ListBox2) {
    if (ListBox2->ItemIndex() < 0) return;
    // The address is taken as a notes field would take it, so its line break stays for
    // BAceptarClick to split.
    Memo1->SetText(Como_lo_toma(ListBox2->Item(ListBox2->ItemIndex()), Clase_de_campo::notas));
  } else if (Sender == ListBox3) {
    if (ListBox3->ItemIndex() < 0) return;
    Edit4->SetText(Como_lo_toma(ListBox3->Item(ListBox3->ItemIndex()), Clase_de_campo::una_linea));
  }
}

// Deleted in Firmario while the list was open. Nothing of it is taken:
// what was on show stays, its company picked again in the list read anew.
void TFormEntidades::Empresa_eliminada(const QString& nombre) {
  // A blank name is reported as "sin nombre" instead of as empty quotes.
  const QString cual = nombre.trimmed().isEmpty() ? "sin nombre" : Nombre_corto_entre_comillas(nombre);
  MessageBoxW(this,
              QString::fromUtf8("La empresa %1 fue eliminada del directorio después de que se leyó esta lista. "
                                "La lista se vuelve a leer: elija otra empresa.")
                  .arg(cual),
              Caption(), MB_OK | MB_ICONWARNING);
  // BBuscarClick reads Edit2, so the reread list keeps the current search.
  BBuscarClick(nullptr);
  // Selects the company still on show if it is in the new list; when several items match, the last
  // one stays selected.
  for (int indice = 0; indice < ListBox1->Count(); ++indice)
    if (Ids_de_empresas[ListBox1->Dato(indice)] == Empresa_mostrada.id) ListBox1->SetItemIndex(indice);
}

void TFormEntidades::Muestra_domicilios(int fila) {
  ListBox2->Clear();
  for (const QString& domicilio : Domicilios_del_selector(Base_de_datos, Ids_de_empresas[fila]))
    ListBox2->Add(domicilio);
}

void TFormEntidades::Muestra_personas(int fila) {
  ListBox3->Clear();
  for (const QString& persona : Personas_del_selector(Base_de_datos, Ids_de_empresas[fila])) ListBox3->Add(persona);
}

void TFormEntidades::BAceptarClick(TObject*) {
  Empresa_elegida = Trim(Empresa_mostrada.nombre);
  Id_tributaria_elegida = Trim(Empresa_mostrada.CUIT);
  // The memo shows the address's line feed as a line break and hands it
  // back as CR LF: the street is what comes before it.
  const QString domicilio = Memo1->Text();
  // For example, "Calle 1\r\nCiudad" gives "Calle 1" (the Trim drops the \r) and "Ciudad". With no
  // line feed, salto is -1: the street is empty and the whole text becomes the locality. At most
  // 1000 characters are kept.
  const int salto = domicilio.indexOf('\n');
  Domicilio_elegido = salto > 0 ? Trim(domicilio.left(salto)) : QString();
  Localidad_elegida = Trim(domicilio.mid(salto + 1, 1000));
}

// The button's mrCancel and Close both end the dialog with nothing chosen.
void TFormEntidades::Button2Click(TObject*) { Close(); }

// A company added in Firmario shows up after a search or at the next
// opening: the list is not reloaded here.
void TFormEntidades::NuevaEmpresaClick(TObject*) {
  // A failure to start the directory is shown, and the dialog stays open.
  try {
    Arranca_directorio(Carpeta_de_programas);
  } catch (const std::exception& e) {
    MessageBoxW(this, Texto_de_excepcion(e), "Error", MB_OK | MB_ICONERROR);
  }
}
