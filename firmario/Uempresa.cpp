/*
 * Builds the company dialog, either for a new company (id "0") or for a stored one, and keeps
 * working copies of its contacts and addresses. The constructor reads the company and both lists
 * from the database. Each list command edits the working vectors through TFContacto or TFDomicilio
 * and then redraws its list box. Four flags record what the user touched. BAceptarClick checks the
 * name, then Guarda_empresa passes the record to Escribe_empresa, and each list goes with it only
 * when its flag is set.
 */
#include "Uempresa.h"

#include <stdexcept>

#include "Directorio_de_solo_lectura.h"
#include "UContacto.h"
#include "UDomicilio.h"
#include "directorio/Directorio.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "formularios/Rotulos.h"
#include "textos/Textos.h"

namespace {

// The role's index in the list: 1 "Cliente", 2 "Proveedor", 3 "Otro";
// any other text selects none.
int Indice_de_rol(const QString& rol) {
  bool es_numero = false;
  const int numero = rol.toInt(&es_numero);
  // For example, "2" gives index 1 ("Proveedor"), while "0", "4" or "x" gives -1. Guarda_empresa
  // adds the 1 back.
  return es_numero && numero >= 1 && numero <= 3 ? numero - 1 : -1;
}

// The line's dialog on the working record; true after "Aceptar".
template <class Dialogo, class Datos>
bool Abre_dialogo(TForm* propietario, Datos& en_edicion) {
  // The dialog edits the caller's record through the pointer. The record outlives it because
  // ShowModal returns before the dialog is destroyed.
  Dialogo dialogo(propietario, &en_edicion);
  return dialogo.ShowModal() == mrOk;
}

void Avisa(QWidget* propietario, const QString& texto, const QString& titulo) {
  MessageBoxW(propietario, texto, titulo, MB_OK | MB_ICONINFORMATION);
}

}  // namespace

TFEmpresa::TFEmpresa(QWidget* propietario, Velsqlite& base, const QString& id)
    : TForm(propietario), Base_de_datos(base) {
  Construye_controles();
  bool texto_enmendado = false;
  // "0" marks a new company. Any other id is read from the database.
  if (id != "0") {
    Es_edicion = true;
    const std::optional<DatosEmpresa> guardada = Empresa_de(Base_de_datos, id);
    // A company deleted from the directory after the list was loaded ends up here.
    if (!guardada) throw std::runtime_error(Convierte_a_string("La empresa ya no está en el directorio."));
    Datos_empresa = *guardada;
    // Only the shown copy is amended, so Datos_empresa keeps the text exactly as stored.
    DatosEmpresa a_la_vista = Datos_empresa;
    texto_enmendado = Como_lo_toman_los_campos(a_la_vista);
    Edit1->SetText(a_la_vista.nombre);
    Edit2->SetText(a_la_vista.CUIT);
    // An unknown stored role leaves no item selected, and if that is saved the role becomes 0.
    ComboBox1->SetItemIndex(Indice_de_rol(Datos_empresa.rol));
    // When a list cannot be read, its box is shown, its vector stays empty and its group is
    // disabled, so that list cannot be changed or saved.
    GroupBox2->setEnabled(Lee_lista(
        Lista_contactos, [this] { return Contactos_de(Base_de_datos, Datos_empresa.id); }, "Error al leer Personas"));
    GroupBox3->setEnabled(Lee_lista(
        Lista_domicilios, [this] { return Domicilios_de(Base_de_datos, Datos_empresa.id); },
        "Error al leer Domicilios"));
  }
  // Filling the edits is no change of the user's. A stored text that holds
  // what the fields do not take (a NUL, a control character another program
  // wrote) shows as they take it, and "Aceptar" stores it so: the export
  // refuses it and sends the user here to correct it.
  Datos_modificados = texto_enmendado;
  Rol_modificado = Contactos_modificados = Domicilios_modificados = false;
  // A contact whose stored text had to be amended marks the list as changed, so that Aceptar
  // writes the amended text.
  for (DatosContacto& contacto : Lista_contactos) Contactos_modificados |= Como_lo_toman_los_campos(contacto);
  for (DatosDomicilio& domicilio : Lista_domicilios) Domicilios_modificados |= Como_lo_toman_los_campos(domicilio);
  Muestra_contactos();
  Muestra_domicilios();
}

void TFEmpresa::Construye_controles() {
  SetCaption("Alta de Empresa");
  SetClientSize(460, 535);
  SetFont("Tahoma", 11);
  SetColor(clWhite);

  GroupBox1 = new TGroupBox(this, "Empresa ");
  GroupBox1->setGeometry(8, 8, 444, 122);
  Edit1 = Edit_con_rotulo(GroupBox1, "Nombre: ", {12, 36, 420, 21}, Label1);
  Edit2 = Edit_con_rotulo(GroupBox1, "Id. Tributaria (CUIT o NIF o NIT, etc.)", {12, 84, 270, 21}, Label3);
  Edit2->setToolTip("Clave de  Identificación Tributaria: CUIT, NIF, NIT, ...");
  // No more than an import takes back from an exported archive.
  for (TEdit* edit : {Edit1, Edit2}) edit->SetMaxLength(largo_maximo_de_texto);
  Label2 = new TLabel(GroupBox1, "Rol:");
  Label2->move(296, 68);
  ComboBox1 = new TComboBox(GroupBox1);
  ComboBox1->setGeometry(296, 84, 136, 21);
  for (const char* rol : {"Cliente", "Proveedor", "Otro"}) ComboBox1->Add(rol);
  ComboBox1->SetItemIndex(0);
  Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
  // Both edits share one handler, so a change to either the name or the tax identification marks
  // the data as changed.
  Edit2->OnChange = [this](TObject* s) { Edit1Change(s); };
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };

  // Makes a group box at the given top, with three buttons stacked 32 pixels apart (at y 24, 56
  // and 88) to the right of its list. It fills the caller's control pointers and returns the box.
  const auto grupo = [this](const QString& titulo, int arriba, TListBox*& lista, TButton*& agregar, TButton*& editar,
                            TButton*& eliminar) {
    auto caja = new TGroupBox(this, titulo);
    caja->setGeometry(8, arriba, 444, 176);
    agregar = new TButton(caja, "Agregar");
    editar = new TButton(caja, "Editar");
    eliminar = new TButton(caja, "Eliminar");
    int y = 24;
    for (TButton* boton : {agregar, editar, eliminar}) {
      boton->setGeometry(354, y, 78, 25);
      y += 32;
    }
    lista = new TListBox(caja);
    lista->setGeometry(12, 24, 330, 140);
    return caja;
  };
  GroupBox2 = grupo("Persona de contacto ", 138, ListBox1, BAgregarPersona, BEditarPersona, BEliminarPersona);
  GroupBox3 = grupo("Domicilio ", 322, ListBox2, BAgregarDomicilio, BEditarDomicilio, BEliminarDomicilio);
  BAgregarPersona->OnClick = [this](TObject* s) { BAgregarPersonaClick(s); };
  BEditarPersona->OnClick = [this](TObject* s) { BEditarPersonaClick(s); };
  BEliminarPersona->OnClick = [this](TObject* s) { BEliminarPersonaClick(s); };
  ListBox1->OnDblClick = [this](TObject* s) { BEditarPersonaClick(s); };
  BAgregarDomicilio->OnClick = [this](TObject* s) { BAgregarDomicilioClick(s); };
  BEditarDomicilio->OnClick = [this](TObject* s) { BEditarDomicilioClick(s); };
  BEliminarDomicilio->OnClick = [this](TObject* s) { BEliminarDomicilioClick(s); };
  ListBox2->OnDblClick = [this](TObject* s) { BEditarDomicilioClick(s); };

  Bevel1 = new TBevel(this);
  Bevel1->setGeometry(8, 502, 444, 2);
  BAceptar = new TButton(this, "Aceptar");
  BAceptar->setGeometry(296, 506, 75, 25);
  BAceptar->ModalResult = mrOk;
  BAceptar->OnClick = [this](TObject* s) { BAceptarClick(s); };
  BCancelar = new TButton(this, "Cancelar");
  BCancelar->setGeometry(377, 506, 75, 25);
  BCancelar->ModalResult = mrCancel;

  // The tab order starts at the buttons, but the OnShow handler below puts the focus on the name.
  SetTabOrder({BAceptar, BCancelar, Edit1, ComboBox1, Edit2, BAgregarPersona, BEditarPersona, BEliminarPersona,
               ListBox1, BAgregarDomicilio, BEditarDomicilio, BEliminarDomicilio, ListBox2});
  OnShow = [this](TObject*) { Edit1->setFocus(); };
}

template <class Datos, class Lectura>
bool TFEmpresa::Lee_lista(std::vector<Datos>& lista, Lectura lectura, const QString& titulo_del_error) {
  try {
    // The list is assigned only when the reading returns. After an exception it keeps what it
    // held.
    lista = lectura();
    return true;
  } catch (const std::exception& e) {
    MessageBoxW(this, Texto_de_excepcion(e), titulo_del_error, MB_OK | MB_ICONERROR);
    return false;
  }
}

void TFEmpresa::Muestra_contactos() {
  ListBox1->Clear();
  for (const DatosContacto& contacto : Lista_contactos) ListBox1->Add(A_la_vista(Linea_de_contacto(contacto)));
}

void TFEmpresa::Muestra_domicilios() {
  ListBox2->Clear();
  for (const DatosDomicilio& domicilio : Lista_domicilios) ListBox2->Add(A_la_vista(Linea_de_domicilio(domicilio)));
}

void TFEmpresa::Edit1Change(TObject*) { Datos_modificados = true; }

void TFEmpresa::ComboBox1Change(TObject*) { Rol_modificado = true; }

void TFEmpresa::BAgregarPersonaClick(TObject*) {
  // Every click marks the contacts as changed, even a cancelled one, so Aceptar then writes the
  // whole list.
  Contactos_modificados = true;
  Contacto_en_edicion = {};
  // A cancelled dialog, or a contact left wholly empty, adds nothing.
  if (!Abre_dialogo<TFContacto>(this, Contacto_en_edicion) || Contacto_vacio(Contacto_en_edicion)) return;
  Lista_contactos.push_back(Contacto_en_edicion);
  // Only the new line is appended. The rows of the list box keep the order of the vector, so a row
  // index is a vector index.
  ListBox1->Add(A_la_vista(Linea_de_contacto(Contacto_en_edicion)));
}

void TFEmpresa::BEditarPersonaClick(TObject*) {
  Contactos_modificados = true;
  // An empty list returns without a box. The other commands show one when no row is selected.
  if (ListBox1->Count() == 0) return;
  const int elegido = ListBox1->ItemIndex();
  if (elegido < 0) return Avisa(this, "Seleccione la persona que desea editar.", "Persona de contacto.");
  Contacto_en_edicion = Lista_contactos[elegido];
  Abre_dialogo<TFContacto>(this, Contacto_en_edicion);
  // After "Cancelar" the working copy is as it was taken.
  Lista_contactos[elegido] = Contacto_en_edicion;
  Muestra_contactos();
}

void TFEmpresa::BEliminarPersonaClick(TObject*) {
  Contactos_modificados = true;
  const int elegido = ListBox1->ItemIndex();
  if (elegido < 0)
    return Avisa(this, "Seleccione la persona de quién desea eliminar los datos.", "Persona de Contacto.");
  // The selected row is the vector index, because Muestra_contactos draws the rows in vector
  // order.
  Lista_contactos.erase(Lista_contactos.begin() + elegido);
  Muestra_contactos();
}

void TFEmpresa::BAgregarDomicilioClick(TObject*) {
  Domicilios_modificados = true;
  Domicilio_en_edicion = {};
  if (!Abre_dialogo<TFDomicilio>(this, Domicilio_en_edicion) || Domicilio_vacio(Domicilio_en_edicion)) return;
  Lista_domicilios.push_back(Domicilio_en_edicion);
  ListBox2->Add(A_la_vista(Linea_de_domicilio(Domicilio_en_edicion)));
}

void TFEmpresa::BEditarDomicilioClick(TObject*) {
  Domicilios_modificados = true;
  const int elegido = ListBox2->ItemIndex();
  if (elegido < 0) return Avisa(this, "Seleccione el domicilio que desea modificar.", "Editar domicilio.");
  Domicilio_en_edicion = Lista_domicilios[elegido];
  Abre_dialogo<TFDomicilio>(this, Domicilio_en_edicion);
  // After Cancelar the copy is unchanged, since TFDomicilio writes only on Aceptar.
  Lista_domicilios[elegido] = Domicilio_en_edicion;
  Muestra_domicilios();
}

void TFEmpresa::BEliminarDomicilioClick(TObject*) {
  Domicilios_modificados = true;
  const int elegido = ListBox2->ItemIndex();
  if (elegido < 0) return Avisa(this, "Seleccione el domicilio que desea eliminar.", "Eliminar domicilio.");
  Lista_domicilios.erase(Lista_domicilios.begin() + elegido);
  Muestra_domicilios();
}

void TFEmpresa::BAceptarClick(TObject*) {
  // When nothing was touched, the dialog closes as if cancelled and nothing is written.
  if (!Datos_modificados && !Rol_modificado && !Contactos_modificados && !Domicilios_modificados)
    return SetModalResult(mrCancel);
  // Until the save succeeds the dialog stays open with what was typed.
  SetModalResult(mrNone);
  // Only an empty name is refused. A name of spaces passes.
  if (Edit1->Text().isEmpty()) {
    Avisa(this, "Escriba el nombre de la empresa.", "Empresa sin nombre.");
    Edit1->setFocus();
    return;
  }
  try {
    Guarda_empresa();
  } catch (const std::exception& e) {
    // The box adds the reason that Motivo_del_cambio_fallido derives from the connection and the
    // exception.
    MessageBoxW(this,
                "Se produjo un error al intentar guardar los datos de la empresa.\n\n" +
                    Motivo_del_cambio_fallido(Base_de_datos.Conexion, e),
                "Guardar.", MB_OK | MB_ICONERROR);
    return;
  }
  SetModalResult(mrOk);
}

void TFEmpresa::Guarda_empresa() {
  Empresa_a_guardar empresa;
  // "0" tells Escribe_empresa that the company is new.
  empresa.id = Es_edicion ? Datos_empresa.id : QString("0");
  empresa.nombre = Edit1->Text();
  empresa.CUIT = Edit2->Text();
  // Indexes 0 to 2 are stored as roles 1 to 3. No selection (-1) is stored as 0.
  empresa.rol = ComboBox1->ItemIndex() + 1;
  empresa.datos_cambiados = Datos_modificados || Rol_modificado;
  // A list the user never touched is not handed over.
  if (Contactos_modificados) empresa.contactos = Lista_contactos;
  if (Domicilios_modificados) empresa.domicilios = Lista_domicilios;
  Escribe_empresa(Base_de_datos, empresa);
}
