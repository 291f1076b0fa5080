/*
 * Builds the main window. The constructor sizes it around the menu bar, adds three pages (client
 * data, sector grid, picture) and the file and picture dialogs, labels the grid's heading row,
 * wires the close and page-change handlers, opens a study given on the command line and last sets
 * up the database. Each widget event is bound by a lambda to a member handler, so a menu item,
 * popup item or button with the same command calls the same method. Construye_menus runs first
 * because the menu bar's height places everything below it. Prepara_base_de_datos runs last
 * because it hides controls made by Construye_menus and Construye_pagina_cliente.
 */
#include "UInterfaz.h"

#include <tuple>

#include "Formato_qf.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"
#include "dialogos/Aviso_de_importacion.h"
#include "formularios/Aplicacion.h"
#include "formularios/Sistema.h"

namespace {

// Pixel widths of the grid's nine columns, by column index. Their sum, 932, is under the grid's
// width of 976, and the grid has its horizontal scroll bar turned off.
const int anchos_de_columna[] = {37, 151, 91, 91, 91, 132, 101, 95, 143};

}  // namespace

TFInterfaz::TFInterfaz(QWidget* propietario, const QStringList& argumentos)
    : TVentana_de_estudio(propietario, "qf") {
  SetCaption("Pirandel - Velmora - Estudio de Carga de Fuego y Potencial Extintor");
  SetFont("Segoe UI", 12);
  SetBorderIcons(biSystemMenu | biMinimize);
  Construye_menus();
  // The menu bar's preferred height offsets every widget below it, and the client size adds it so
  // the pages keep 636 pixels of height under the menu.
  const int arriba = MainMenu1->sizeHint().height();
  SetClientSize(1012, 636 + arriba);

  Panel1 = new TPanel(this);
  Panel1->setGeometry(0, arriba, 1012, 28);
  PageControl1 = new TPageControl(this);
  // Starting at arriba + 34 leaves the 28-pixel panel and a 6-pixel gap. At 594 high the pages end
  // at arriba + 628, 8 pixels above the client area's bottom.
  PageControl1->setGeometry(8, arriba + 34, 996, 594);
  HojaCliente = PageControl1->AgregaPagina("Datos del Cliente");
  TabSheet2 = PageControl1->AgregaPagina("Sectores de Incendio");
  TabImagen = PageControl1->AgregaPagina("Imagen");
  Construye_pagina_cliente();
  Construye_pagina_sectores();
  Construye_pagina_imagen();

  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->Title = "Abrir archivo de proyecto";
  OpenDialog1->Filter = "Archivo de proyecto QF (*.qf)|*.qf";
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->Title = "Guardar Archivo de Proyecto QF";
  SaveDialog1->DefaultExt = "qf";
  SaveDialog1->Filter = "Archivo de Proyecto QF (*.qf)|*.qf";
  OpenPictureDialog1 = new TOpenDialog(this);
  // Entries come in "description|patterns" pairs separated by '|'. The first pair lists every
  // accepted type at once.
  OpenPictureDialog1->Filter = QString::fromUtf8(
      "Tipo de Imagen Compatible (*.png; *.jpg; *.jpeg; *.bmp; *.tif; *.tiff; *.wmf; *.emf; *.gif)|"
      "*.png; *.jpg; *.jpeg; *.bmp; *.tif; *.tiff; *.wmf; *.emf; *.gif|PNG (*.png)|*.png|JPG (*.jpg; *.jpeg)|"
      "*.jpg; *.jpeg|Bitmap (*.bmp)|*.bmp|TIFF (*.tif; *.tiff)|*.tif; *.tiff|EMF (*.emf)|*.emf|WMF (*.wmf)|*.wmf|"
      "GIF (*.gif)|*.gif");

  PageControl1->SetActivePageIndex(0);
  // Nine columns, matching anchos_de_columna and the grid made with 9 columns in
  // Construye_pagina_sectores. This loop needs StringGrid1, so it must stay after that call.
  for (int columna = 0; columna < 9; ++columna) {
    StringGrid1->SetCells(columna, 0, QString::fromUtf8(Titulos_de_columna[columna]));
    StringGrid1->SetColWidth(columna, anchos_de_columna[columna]);
  }
  OnCloseQuery = [this](TObject* s, bool& puede) { FormCloseQuery(s, puede); };
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  // Only exactly one argument opens a study; none or several leave the window empty. A study that
  // fails to read throws here, before the database is set up.
  if (argumentos.size() == 1) Abrir_proyecto(argumentos[0]);
  Prepara_base_de_datos();
}

TFInterfaz::~TFInterfaz() = default;

void TFInterfaz::Prepara_base_de_datos() {
  // Waits while an import replaces the data files. Without a lock file
  // Pirandel still runs: the database set-up says what it can.
  Toma_carpeta_de_datos_avisando(this, Bloqueo);
  URI_de_conexion = URI_base_de_datos();
  Base_de_datos = std::make_unique<Velsqlite>();
  Hay_base_de_datos = ::Prepara_base_de_datos(*Base_de_datos);
  // Without a database the company directory cannot be used, so its menu item and the "..." button
  // on the client page are hidden.
  if (!Hay_base_de_datos) {
    Directoriodeempresas1->setVisible(false);
    BBDEmpresas->hide();
  }
}

void TFInterfaz::Construye_menus() {
  MainMenu1 = new TMainMenu(this);
  AbrirArchivo = new TAction(this, "&Abrir...");
  AbrirArchivo->setStatusTip("Abre un archivo de proyecto QF");
  Guardar = new TAction(this, "&Guardar");
  Guardar->setShortcut(QKeySequence("Ctrl+S"));
  GuardarComo = new TAction(this, "&Guardar Como...");
  GenerarInforme = new TAction(this, "Generar Informe");
  Salir = new TAction(this, "Salir");

  QMenu* archivo = MainMenu1->addMenu("Archivo");
  archivo->addActions({AbrirArchivo, Guardar, GuardarComo, GenerarInforme});
  archivo->addSeparator();
  archivo->addAction(Salir);

  QMenu* edicion = MainMenu1->addMenu(QString::fromUtf8("Edición"));
  Directoriodeempresas1 = new TMenuItem(this, "Directorio de empresas");
  Aadirunnuevosector1 = new TMenuItem(this, QString::fromUtf8("Añadir un nuevo sector"));
  Editarelsector1 = new TMenuItem(this, "Editar el sector");
  Eliminarunsector1 = new TMenuItem(this, "Eliminar el sector");
  Eliminarunsector1->setShortcut(QKeySequence("Ctrl+Del"));
  // The three sector commands of the Edición menu start disabled.
  for (TMenuItem* item : {Aadirunnuevosector1, Editarelsector1, Eliminarunsector1}) item->setEnabled(false);
  Editarlalistadematerias1 = new TMenuItem(this, "Editar la lista de materias");
  edicion->addActions({Directoriodeempresas1, Aadirunnuevosector1, Editarelsector1, Eliminarunsector1});
  edicion->addSeparator();
  edicion->addAction(Editarlalistadematerias1);

  QMenu* ayuda = MainMenu1->addMenu("Ayuda");
  Contenidodelaayuda1 = new TMenuItem(this, "Contenido de la ayuda");
  Contenidodelaayuda1->setShortcut(QKeySequence("F1"));
  AcercadePirandel1 = new TMenuItem(this, "Acerca de Pirandel");
  ayuda->addActions({Contenidodelaayuda1, AcercadePirandel1});
  // Shortcuts of the menu bar act wherever the focus is in the window.
  addActions({Guardar, Eliminarunsector1, Contenidodelaayuda1});

  // Each command is bound once here. The popup items and the button in Construye_pagina_sectores
  // reach the same handlers.
  AbrirArchivo->OnExecute = [this](TObject* s) { AbrirArchivoExecute(s); };
  Guardar->OnExecute = [this](TObject* s) { GuardarExecute(s); };
  GuardarComo->OnExecute = [this](TObject* s) { GuardarComoExecute(s); };
  Salir->OnExecute = [this](TObject* s) { SalirExecute(s); };
  Aadirunnuevosector1->OnClick = [this](TObject* s) { Aadirsector1Click(s); };
  Editarelsector1->OnClick = [this](TObject* s) { Editar2Click(s); };
  Eliminarunsector1->OnClick = [this](TObject* s) { Eliminar1Click(s); };
  Contenidodelaayuda1->OnClick = [this](TObject* s) { Contenidodelaayuda1Click(s); };
  AcercadePirandel1->OnClick = [this](TObject* s) { AcercadePirandel1Click(s); };
  GenerarInforme->OnExecute = [this](TObject* s) { GenerarInformeExecute(s); };
  Directoriodeempresas1->OnClick = [this](TObject* s) { Directoriodeempresas1Click(s); };
  Editarlalistadematerias1->OnClick = [this](TObject* s) { Editarlalistadematerias1Click(s); };
}

void TFInterfaz::Construye_pagina_cliente() {
  std::array<TLabel*, 8> etiquetas;
  Construye_campos_de_cliente(HojaCliente, Campos_de_caratula,
                              {"Empresa", "Identificación Tributaria", "Dirección", "Localidad", "Fecha de relevamiento",
                               "Fecha de confección", "Confeccionado por", "Firmado por"},
                              etiquetas);
  // std::tuple_cat turns the array of eight labels into a tuple, so std::tie can spread it over
  // eight members in the caption order given above. Label10 and Edit9 therefore belong to the tax
  // identification field, not to the tenth and ninth captions.
  std::tie(Label1, Label10, Label2, Label3, Label4, Label5, Label7, Label8) = std::tuple_cat(etiquetas);
  std::tie(Edit1, Edit9, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7) = std::tuple_cat(Edits_de_cliente);
  Edit9->setToolTip("Número de CUIT o NIF o NIT, etc.");
  BBDEmpresas = new TSpeedButton(HojaCliente, "...");
  BBDEmpresas->setGeometry(740, 40, 27, 23);
  BBDEmpresas->setToolTip("Directorio de empresas");
  BBDEmpresas->OnClick = [this](TObject* s) { BBDEmpresasClick(s); };
}

void TFInterfaz::Construye_pagina_sectores() {
  // Nine columns, the same count the constructor's heading loop and anchos_de_columna assume.
  StringGrid1 = new TStringGrid(TabSheet2, 9, 10);
  StringGrid1->setGeometry(8, 8, 976, 300);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->OnMouseDown = [this](TObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    StringGrid1MouseDown(s, b, m, x, y);
  };
  StringGrid1->OnDblClick = [this](TObject* s) { StringGrid1DblClick(s); };

  PopupMenu1 = new TPopupMenu(StringGrid1);
  Aadirsector1 = new TMenuItem(StringGrid1, QString::fromUtf8("Añadir un nuevo sector"));
  Editar2 = new TMenuItem(StringGrid1, "Editar el sector");
  Eliminar1 = new TMenuItem(StringGrid1, "Eliminar el sector");
  // The plain Delete key acts only while the grid has focus, and is added to the grid so it works
  // without the popup open. Ctrl+Del, from the main menu, acts anywhere in the window.
  Eliminar1->setShortcut(QKeySequence(Qt::Key_Delete));
  Eliminar1->setShortcutContext(Qt::WidgetShortcut);
  PopupMenu1->addActions({Aadirsector1, Editar2, Eliminar1});
  StringGrid1->addAction(Eliminar1);
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The requested point is in viewport coordinates; mapping it through the viewport puts the popup
  // under the mouse on screen.
  connect(StringGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& punto) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(punto)); });
  Aadirsector1->OnClick = [this](TObject* s) { Aadirsector1Click(s); };
  Editar2->OnClick = [this](TObject* s) { Editar2Click(s); };
  Eliminar1->OnClick = [this](TObject* s) { Eliminar1Click(s); };

  BotonAgregarSector = new TButton(TabSheet2, QString::fromUtf8("Añadir Sector"));
  BotonAgregarSector->setGeometry(8, 316, 110, 27);
  BotonAgregarSector->OnClick = [this](TObject* s) { BotonAgregarSectorClick(s); };
  Button2 = new TButton(TabSheet2, QString::fromUtf8("Parámetros"));
  Button2->setGeometry(126, 316, 110, 27);
  Button2->OnClick = [this](TObject* s) { Button2Click(s); };

  Label6 = new TLabel(TabSheet2, "Comentario");
  Label6->setGeometry(8, 352, 200, 17);
  Memo1 = new TMemo(TabSheet2);
  Memo1->setGeometry(8, 372, 976, 120);
  // What the project file gives back of the comment, each line break
  // written as two characters.
  Memo1->SetMaxLength(Maximo_conclusion);
  Memo1->setAccessibleName(Label6->text());
  QFont verdana("Verdana");
  verdana.setItalic(true);
  Memo1->setFont(verdana);
  // Every text change of the comment reaches Memo1Change, wrapped in Protegido.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Protegido([this] { Memo1Change(Memo1); }); });
  Label9 = new TLabel(TabSheet2, QString::fromUtf8("Condición específica de situación (opcional)"));
  Label9->setGeometry(8, 502, 400, 17);
  Edit8 = new TEdit(TabSheet2);
  Edit8->setGeometry(8, 522, 940, 23);
  Edit8->SetMaxLength(Maximo_condicion_situacion);
  Edit8->setAccessibleName(QString::fromUtf8("Condición específica de situación"));
  SpeedButton1 = new TSpeedButton(TabSheet2, "...");
  SpeedButton1->setGeometry(954, 522, 27, 23);
  SpeedButton1->setToolTip("Sugerencias");
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  Edit8->OnChange = [this](TObject* s) { Edit1Change(s); };
}

void TFInterfaz::Construye_pagina_imagen() {
  Image1 = new TImage(TabImagen);
  Image1->setGeometry(8, 8, 740, 530);
  // Without stretching, the picture is shown at its own size inside the 740 by 530 area.
  Image1->SetStretch(false);
  BotonIncluirImagen = new TButton(TabImagen, "Incluir una imagen");
  BotonIncluirImagen->setGeometry(760, 8, 220, 40);
  BotonBorrarImagen = new TButton(TabImagen, "Borrar la imagen");
  BotonBorrarImagen->setGeometry(760, 56, 220, 40);
  BotonIncluirImagen->OnClick = [this](TObject* s) { BotonIncluirImagenClick(s); };
  BotonBorrarImagen->OnClick = [this](TObject* s) { BotonBorrarImagenClick(s); };
  ImgPath = new TEdit(TabImagen);
  ImgPath->setGeometry(8, 542, 740, 20);
  // Read-only and frameless, so the picture's path shows as a centred caption under the image that
  // the user cannot edit.
  ImgPath->SetReadOnly(true);
  ImgPath->setFrame(false);
  ImgPath->setAlignment(Qt::AlignCenter);
  ImgInfo = new TPanel(TabImagen);
  ImgInfo->setGeometry(760, 104, 220, 24);
}

// The window closes only when Guarda_cambios_si_se_quiere returns true.
void TFInterfaz::FormCloseQuery(TObject*, bool& CanClose) { CanClose = Guarda_cambios_si_se_quiere(); }

void TFInterfaz::SalirExecute(TObject*) { Close(); }

// The help is a PDF expected in the program's own folder, opened by Abre_documento.
void TFInterfaz::Contenidodelaayuda1Click(TObject*) { Abre_documento(Carpeta_del_programa() + "/Ayuda de Pirandel.pdf"); }
