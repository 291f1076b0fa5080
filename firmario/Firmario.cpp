#include "Firmario.h"

#include "Acerca_de_firmario.h"
#include "Directorio_de_solo_lectura.h"
#include "Imagenes.h"
#include "Uempresa.h"
#include "base/Carpetas.h"
#include "base/Conversiones.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"
#include "dialogos/Aviso_de_importacion.h"
#include "directorio/Directorio.h"
#include "formularios/Aplicacion.h"
#include "formularios/Dialogos.h"
#include "formularios/Sistema.h"

namespace {

constexpr unsigned clMoneyGreen = 0xC0DCC0;
constexpr int filas_vacias_al_final = 5;
// As much of a name as a box shows on one line, even of its widest
// letters without a blank.
constexpr int largo_de_nombre_en_un_mensaje = 80;

}  // namespace

TFMain::TFMain(QWidget* propietario) : TForm(propietario) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  SetCaption("Directorio de Empresas - Velmora");
  SetFont("Tahoma", 11);
  SetColor(clWhite);
  Construye_menus();
  const int arriba = MainMenu1->sizeHint().height();
  SetClientSize(674, 369 + arriba);
  Construye_controles(arriba);

  StringGrid1->SetCells(0, 0, " NOMBRE");
  StringGrid1->SetCells(1, 0, " ROL");
  StringGrid1->SetCells(2, 0, " PERSONA DE CONTACTO");
  Nombres_de_rol = {{1, "Cliente"}, {2, "Proveedor"}, {3, "Otro"}};

  // A database that cannot be opened or upgraded ends the start, one on a
  // disk that fails saying what to do; a folder or template that cannot be
  // made leaves the window without a connection. One the user may not
  // change is shown all the same, after its box.
  bool conectada = false;
  try {
    conectada = Conecta_base_de_datos();
    if (conectada) Actualiza_base_de_datos(Base_de_datos);
  } catch (const std::exception& fallo) {
    Falla_el_arranque(Base_de_datos.Conexion, fallo);
  }
  if (conectada) {
    Avisa_si_no_se_puede_cambiar(this, Base_de_datos.Conexion);
    Carga_lista();
  }
}

void TFMain::Construye_menus() {
  MainMenu1 = new TMainMenu(this);
  Nueva = new TAction(this, "Nueva Empresa");
  Nueva->setToolTip("Nueva empresa");
  Nueva->setIcon(Icono_nueva_empresa());
  Editar = new TAction(this, "Editar");
  Editar->setIcon(Icono_editar());
  Eliminar = new TAction(this, "Eliminar");
  Eliminar->setIcon(Icono_eliminar());
  Salir1 = new TMenuItem(this, "Salir");
  Salir1->setIcon(Icono_salir());
  QMenu* archivo = MainMenu1->addMenu("Archivo");
  archivo->addActions({Nueva, Editar, Eliminar});
  archivo->addSeparator();
  archivo->addAction(Salir1);

  ContenidodelaAyuda1 = new TMenuItem(this, "Contenido de la Ayuda");
  ContenidodelaAyuda1->setShortcut(QKeySequence(Qt::Key_F1));
  ContenidodelaAyuda1->setIcon(Icono_ayuda());
  AcercadeFirmario1 = new TMenuItem(this, "Acerca de Firmario");
  QMenu* ayuda = MainMenu1->addMenu("Ayuda");
  ayuda->addActions({ContenidodelaAyuda1, AcercadeFirmario1});
  // F1 acts wherever the focus is in the window.
  addAction(ContenidodelaAyuda1);

  Nueva->OnExecute = [this](TObject* s) { NuevaExecute(s); };
  Editar->OnExecute = [this](TObject* s) { EditarExecute(s); };
  Eliminar->OnExecute = [this](TObject* s) { EliminarExecute(s); };
  Salir1->OnClick = [this](TObject* s) { Salir1Click(s); };
  ContenidodelaAyuda1->OnClick = [this](TObject* s) { ContenidodelaAyuda1Click(s); };
  AcercadeFirmario1->OnClick = [this](TObject* s) { AcercadeFirmario1Click(s); };
}

void TFMain::Construye_controles(int arriba) {
  ToolBar1 = new TToolBar(this, {40, 33});
  ToolBar1->setGeometry(0, arriba, 674, 42);
  ToolBar1->Agrega_separador(17);
  for (TAction* accion : {Nueva, Editar, Eliminar}) ToolBar1->Agrega(accion);

  Edit1 = new TEdit(this);
  Edit1->setGeometry(8, arriba + 50, 161, 21);
  Button1 = new TButton(this, "Buscar");
  Button1->setGeometry(175, arriba + 48, 75, 25);
  Button1->Default = true;
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };

  StatusBar1 = new TStatusBar(this);
  StatusBar1->setGeometry(0, arriba + 350, 674, 19);
  StatusBar1->setSizeGripEnabled(false);

  StringGrid1 = new TStringGrid(this, 3, 14);
  StringGrid1->setGeometry(0, arriba + 96, 674, 254);
  QPalette cabecera = StringGrid1->palette();
  cabecera.setColor(QPalette::Button, Color_de(clMoneyGreen));
  StringGrid1->setPalette(cabecera);
  StringGrid1->SetRowCount(14);
  const int anchos[] = {253, 91, 342};
  for (int columna = 0; columna < 3; ++columna) StringGrid1->SetColWidth(columna, anchos[columna]);
  StringGrid1->SetDefaultRowHeight(24);
  StringGrid1->SetRowSelect(true);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->OnDblClick = [this](TObject* s) { EditarExecute(s); };
  StringGrid1->OnMouseUp = [this](TObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    StringGrid1MouseUp(s, b, m, x, y);
  };

  setTabOrder(Edit1, Button1);
  setTabOrder(Button1, StringGrid1);
  OnShow = [this](TObject*) { Edit1->setFocus(); };
}

bool TFMain::Conecta_base_de_datos() {
  Carpeta_datos = Ruta_de_datos();
  // Waits while an import replaces the data folder. Without a lock file
  // Firmario still runs: the set-up says what it can. A data folder still
  // set aside has had its box: there is no directory to show or keep a
  // company in, and Firmario ends as when the database does not open.
  if (!Toma_carpeta_de_datos_avisando(this, Bloqueo)) throw EAbort();
  try {
    Asegura_base_de_datos();
  } catch (const Exception& e) {
    MessageBoxW(this, e.Message, "Error", MB_OK | MB_ICONERROR);
    return false;
  }
  Abre_base_de_datos(Base_de_datos);
  return true;
}

void TFMain::Limpia_grilla() {
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    for (int columna = 0; columna < 3; ++columna) StringGrid1->SetCells(columna, fila, {});
}

void TFMain::Carga_lista(const std::optional<QString>& buscado) {
  if (!buscado) Edit1->SetText({});
  // Whatever happens below, the rows on show stand for no record any more.
  Empresas_por_fila.clear();
  std::vector<Empresa_en_la_lista> empresas;
  try {
    empresas = buscado ? Empresas_que_contienen(Base_de_datos, *buscado) : Empresas_del_directorio(Base_de_datos);
  } catch (const std::exception& e) {
    MessageBoxW(this, "Se ha producido un error en la consulta a la Base de Datos:\n\n" + Texto_de_excepcion(e),
                "Error de BD", MB_OK | MB_ICONERROR);
    return;
  }
  Muestra_empresas(empresas);
}

void TFMain::Muestra_empresas(const std::vector<Empresa_en_la_lista>& empresas) {
  StringGrid1->setUpdatesEnabled(false);
  Limpia_grilla();
  StringGrid1->SetRowCount(int(empresas.size()) + 1 + filas_vacias_al_final);
  int fila = 1;
  for (const Empresa_en_la_lista& empresa : empresas) {
    Empresas_por_fila[fila] = empresa;
    StringGrid1->SetCells(0, fila, empresa.nombre);
    StringGrid1->SetCells(1, fila, Nombre_de_rol(empresa.rol));
    StringGrid1->SetCells(2, fila, empresa.contactos);
    ++fila;
  }
  StringGrid1->setUpdatesEnabled(true);
}

// A role that is no number counts as the first; a number without a name
// shows nothing.
QString TFMain::Nombre_de_rol(const QString& rol) const {
  bool es_numero = false;
  const int numero = rol.toInt(&es_numero);
  const auto nombre = Nombres_de_rol.find(es_numero ? numero : 1);
  return nombre != Nombres_de_rol.end() ? nombre->second : QString();
}

void TFMain::Busca_empresas() {
  if (Edit1->Text().isEmpty()) return Carga_lista();
  Carga_lista(Trim(Edit1->Text()));
}

std::optional<Empresa_en_la_lista> TFMain::Empresa_elegida() const {
  const auto elegida = Empresas_por_fila.find(StringGrid1->Row());
  if (elegida == Empresas_por_fila.end()) return std::nullopt;
  return elegida->second;
}

void TFMain::NuevaExecute(TObject*) {
  TFEmpresa dialogo(this, Base_de_datos, "0");
  dialogo.SetCaption("Alta de Empresa");
  if (dialogo.ShowModal() != mrOk) return;
  Limpia_grilla();
  Carga_lista();
}

void TFMain::EditarExecute(TObject* Sender) {
  // A double click counts only on a row below the header.
  if (Sender == StringGrid1 && Fila_pulsada <= 0) return;
  const std::optional<Empresa_en_la_lista> empresa = Empresa_elegida();
  if (!empresa) return;
  TFEmpresa dialogo(this, Base_de_datos, empresa->id);
  dialogo.SetCaption("Edición");
  if (dialogo.ShowModal() != mrOk) return;
  Limpia_grilla();
  Busca_empresas();
}

void TFMain::EliminarExecute(TObject*) {
  const std::optional<Empresa_en_la_lista> empresa = Empresa_elegida();
  if (!empresa) return;
  const int respuesta = MessageBoxW(this,
                                    "Esta operación eliminará los datos de la empresa\n" +
                                        A_la_vista(empresa->nombre, largo_de_nombre_en_un_mensaje) + ".\n\n¿Desea continuar?",
                                    "Eliminar.", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (respuesta != IDYES) return;
  try {
    Elimina_empresa(Base_de_datos, empresa->id);
  } catch (const std::exception& e) {
    MessageBoxW(this,
                "Se produjo un error al intentar eliminar los datos de la empresa.\n\n" +
                    Motivo_del_cambio_fallido(Base_de_datos.Conexion, e),
                "Eliminar.", MB_OK | MB_ICONERROR);
  }
  Limpia_grilla();
  Busca_empresas();
}

void TFMain::StringGrid1MouseUp(TObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
  int columna;
  StringGrid1->MouseToCell(X, Y, columna, Fila_pulsada);
}

void TFMain::Button1Click(TObject*) { Busca_empresas(); }

void TFMain::Salir1Click(TObject*) { Close(); }

void TFMain::AcercadeFirmario1Click(TObject*) {
  TAboutBox acerca(this, Acerca_de_firmario());
  acerca.ShowModal();
}

// Other programs start Firmario from their own folder: the help file is
// looked for beside the program.
void TFMain::ContenidodelaAyuda1Click(TObject*) { Abre_documento(Carpeta_del_programa() + "/Ayuda de Firmario.pdf"); }
