/*
 * Builds the egress study's main window: the menu bar, the client data page, the sector grid with
 * its pop-up menu and comment, the picture page and the file dialogs. It wires each control to the
 * handlers of the command files. The menus are built first because their bar's height places every
 * widget below it. After the widgets are built, the constructor opens a study named on the command
 * line, takes the data folder and prepares the database, hiding the company directory commands
 * when there is none. Closing the window depends on what Guarda_cambios_si_se_quiere returns.
 */
#include "UInterfaz.h"

#include <tuple>

#include "Archivo_me.h"
#include "Errores_de_ejecucion.h"
#include "base/Carpetas.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/Aviso_de_importacion.h"
#include "formularios/Aplicacion.h"

namespace {

constexpr unsigned color_de_fondo = 16250616;
// Sector grid column widths in pixels, in the titles' order; Construye_pagina_sectores repeats
// these numbers to size the grid and its two header panels, so a change here must be made there as
// well.
const int anchos_de_columna[] = {36, 233, 106, 102, 104, 104};
// Columns 2 and 3 hold the required values and 4 and 5 the actual ones, under the Requeridos and
// Actuales panels; BotonParametrosClick writes the dialog's four results into columns 2 to 5.
const char* const titulos_de_columna[] = {"N°",          "Sector",           "Medios de escape",
                                          "Ancho mínimo [m]", "Medios de escape", "Ancho mínimo [m]"};
// Description and pattern separated by "|", shared by the open and save dialogs.
const char* const filtro_de_proyectos = "Archivo de proyecto de Evacor|*.me";

}  // namespace

TFInterfaz::TFInterfaz(QWidget* propietario, const QStringList& argumentos)
    : TVentana_de_estudio(propietario, "me") {
  SetCaption("Evacor - Velmora - Verificación de Medios de Escape");
  SetFont("Tahoma", 11);
  SetColor(color_de_fondo);
  SetBorderIcons(biSystemMenu | biMinimize);
  Construye_menus();
  // The menu bar's height is known only after Construye_menus; the client area grows by it, so the
  // 639 pixels of content below it keep their size.
  const int arriba = MainMenu1->sizeHint().height();
  SetClientSize(834, 639 + arriba);

  Panel1 = Coloca(new TPanel(this), 0, arriba, 834, 28);
  Panel1->setFont(Fuente("Tahoma", 13, true));
  PageControl1 = Coloca(new TPageControl(this), 8, arriba + 34, 818, 597);
  TabSheet1 = PageControl1->AgregaPagina("Datos del Cliente");
  TabSheet2 = PageControl1->AgregaPagina("Sectores");
  TabSheet3 = PageControl1->AgregaPagina("Imagen");
  // The page builders need TabSheet1 to TabSheet3; Construye_pagina_sectores creates StringGrid1,
  // which the loop below fills.
  Construye_pagina_cliente();
  Construye_pagina_sectores();
  Construye_pagina_imagen();
  Construye_dialogos();

  // Row 0 is the grid's header: all six columns get their title and width.
  for (int columna = 0; columna < 6; ++columna) {
    StringGrid1->SetCells(columna, 0, QString::fromUtf8(titulos_de_columna[columna]));
    StringGrid1->SetColWidth(columna, anchos_de_columna[columna]);
  }
  // The base window starts the company directory through this function, which throws with the
  // start error's message when the program does not start.
  Arranca_directorio = Evacor::Directorio_empresas;
  OnShow = [this](TObject* s) { FormShow(s); };
  OnCloseQuery = [this](TObject* s, bool& puede) { FormCloseQuery(s, puede); };
  PageControl1->OnChange = [this](TObject* s) { PageControl1Change(s); };

  // The study named on the command line is read before the database is
  // touched.
  if (argumentos.size() == 1) Abrir_proyecto(argumentos[0]);
  // Waits while an import replaces the data files; without a lock file
  // Evacor still runs. Evacor keeps no connection: the chooser opens one of
  // its own.
  Toma_carpeta_de_datos_avisando(this, Bloqueo);
  // This connection is local, so it ends with the constructor; it only serves to prepare the
  // database.
  Velsqlite base;
  Hay_base_de_datos = Prepara_base_de_datos(base);
  // With no database, the directory's menu item and button are hidden, so Elige_empresa and
  // Abre_directorio_de_empresas cannot be reached through them.
  if (!Hay_base_de_datos) {
    Directoriodeempresas1->setVisible(false);
    BBDEmpresas->hide();
  }
}

// Creates the main menu before the pages, so that PageControl1Change and the window's shortcuts
// find the items built.
void TFInterfaz::Construye_menus() {
  MainMenu1 = new TMainMenu(this);
  QMenu* archivo = MainMenu1->addMenu("Archivo");
  Abrir1 = new TMenuItem(this, "Abrir");
  Guardar1 = new TMenuItem(this, "Guardar");
  Guardar1->setShortcut(QKeySequence("Ctrl+S"));
  Guardarcomo1 = new TMenuItem(this, "Guardar como...");
  Exportar1 = new TMenuItem(this, "Generar Informe");
  Salir1 = new TMenuItem(this, "Salir");
  archivo->addActions({Abrir1, Guardar1, Guardarcomo1, Exportar1});
  archivo->addSeparator();
  archivo->addAction(Salir1);

  QMenu* edicion = MainMenu1->addMenu(QString::fromUtf8("Edición"));
  Directoriodeempresas1 = new TMenuItem(this, "Directorio de empresas");
  Aadirunsector1 = new TMenuItem(this, QString::fromUtf8("Añadir un sector"));
  // Insert, F2 and Ctrl+Del act on the grid's current row from anywhere in the window, but only
  // while the items are enabled.
  Aadirunsector1->setShortcut(QKeySequence(Qt::Key_Insert));
  Editarelsector1 = new TMenuItem(this, "Editar el sector");
  Editarelsector1->setShortcut(QKeySequence(Qt::Key_F2));
  Editarparmetros1 = new TMenuItem(this, QString::fromUtf8("Editar parámetros"));
  Eliminarelsector1 = new TMenuItem(this, "Eliminar el sector");
  Eliminarelsector1->setShortcut(QKeySequence("Ctrl+Del"));
  edicion->addActions({Directoriodeempresas1, Aadirunsector1, Editarelsector1, Editarparmetros1, Eliminarelsector1});
  // The sector items stay disabled until PageControl1Change finds the Sectores page active.
  for (TMenuItem* item : {Aadirunsector1, Editarelsector1, Editarparmetros1, Eliminarelsector1}) item->setEnabled(false);

  QMenu* ayuda = MainMenu1->addMenu("Ayuda");
  Contenidodelaayuda1 = new TMenuItem(this, "Contenido de la ayuda");
  Contenidodelaayuda1->setShortcut(QKeySequence(Qt::Key_F1));
  AcercadeEvacor1 = new TMenuItem(this, "Acerca de Evacor");
  ayuda->addActions({Contenidodelaayuda1, AcercadeEvacor1});
  // Shortcuts of the menu bar act wherever the focus is in the window.
  addActions({Guardar1, Aadirunsector1, Editarelsector1, Eliminarelsector1, Contenidodelaayuda1});

  // Añadir un sector, Editar, Parámetros and Eliminar share their handlers with the pop-up menu's
  // items and the page's buttons.
  Abrir1->OnClick = [this](TObject* s) { Abrir1Click(s); };
  Guardar1->OnClick = [this](TObject* s) { Guardar1Click(s); };
  Guardarcomo1->OnClick = [this](TObject* s) { Guardarcomo1Click(s); };
  Exportar1->OnClick = [this](TObject* s) { Exportar1Click(s); };
  Salir1->OnClick = [this](TObject* s) { Salir1Click(s); };
  Directoriodeempresas1->OnClick = [this](TObject* s) { Directoriodeempresas1Click(s); };
  Aadirunsector1->OnClick = [this](TObject* s) { BotonAgregarSectorClick(s); };
  Editarelsector1->OnClick = [this](TObject* s) { Editarelsector1Click(s); };
  Editarparmetros1->OnClick = [this](TObject* s) { BotonParametrosClick(s); };
  Eliminarelsector1->OnClick = [this](TObject* s) { Eliminarelsector1Click(s); };
  Contenidodelaayuda1->OnClick = [this](TObject* s) { Contenidodelaayuda1Click(s); };
  AcercadeEvacor1->OnClick = [this](TObject* s) { AcercadeEvacor1Click(s); };
}

void TFInterfaz::Construye_pagina_cliente() {
  std::array<TLabel*, 8> etiquetas;
  // Builds the eight client fields, each with its label, in the order of the captions; the tax id
  // field's width comes from Ancho_de_cuit_me.
  Construye_campos_de_cliente(TabSheet1, Campos_de_cliente_con(Ancho_de_cuit_me),
                              {"Empresa", "Identificación Tributaria", "Dirección", "Localidad", "Fecha de relevamiento",
                               "Fecha de Confección", "Confeccionado por", "Firmado por"},
                              etiquetas);
  // The order pairs each label with its field: the second caption, the tax id, goes to Label8 and
  // Edit8, which is why the numbers skip.
  std::tie(Label1, Label8, Label2, Label3, Label4, Label5, Label6, Label7) = std::tuple_cat(etiquetas);
  std::tie(Edit1, Edit8, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7) = std::tuple_cat(Edits_de_cliente);
  for (TLabel* etiqueta : etiquetas) etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label8, Label2, Label3, Label4, Label5, Label6, Label7})
    control->setFont(Fuente("Tahoma", 13));
  // Every client field gets the Delete handlers: the key press is swallowed and the release
  // empties the field as one edit.
  for (TEdit* edit : Edits_de_cliente) {
    edit->setFont(Fuente("Tahoma", 13));
    edit->OnKeyDown = [this](TObject* s, int& tecla, Qt::KeyboardModifiers shift) { Edit1KeyDown(s, tecla, shift); };
    edit->OnKeyUp = [this](TObject* s, int& tecla, Qt::KeyboardModifiers) { Edit1KeyUp(s, tecla); };
  }
  Edit8->setToolTip("Número de CUIT, NIF, NIT, ext.");
  BBDEmpresas = Coloca(new TSpeedButton(TabSheet1, "..."), 740, 40, 27, 23);
  BBDEmpresas->setToolTip("Directorio de empresas");
  BBDEmpresas->OnClick = [this](TObject* s) { BBDEmpresasClick(s); };
}

void TFInterfaz::Construye_pagina_sectores() {
  // The six column widths plus 20 pixels more on the right.
  const int ancho_de_rejilla = 36 + 233 + 106 + 102 + 104 + 104 + 20;
  // The header panels stand over columns 2–3 and 4–5: x = 8 (the grid's left) + 36 + 233 = 277,
  // widths 106 + 102 = 208 and 104 + 104 = 208.
  Panel3 = Coloca(new TPanel(TabSheet2, "Requeridos"), 8 + 36 + 233, 8, 106 + 102, 22);
  Panel4 = Coloca(new TPanel(TabSheet2, "Actuales"), 8 + 36 + 233 + 106 + 102, 8, 104 + 104, 22);
  // Created with 6 columns and 10 rows; row 0 is the header, so sectors start at row 1, as
  // BotonParametrosClick expects.
  StringGrid1 = Coloca(new TStringGrid(TabSheet2, 6, 10), 8, 30, ancho_de_rejilla, 266);
  StringGrid1->SetDefaultRowHeight(24);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setFrameShape(QFrame::NoFrame);
  StringGrid1->OnMouseDown = [this](TObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
    StringGrid1MouseDown(s, b, m, x, y);
  };
  StringGrid1->OnDblClick = [this](TObject* s) { StringGrid1DblClick(s); };

  PopupMenu1 = new TPopupMenu(StringGrid1);
  Aadirunnuevosector1 = new TMenuItem(PopupMenu1, QString::fromUtf8("Añadir un nuevo sector"));
  Editarelsector2 = new TMenuItem(PopupMenu1, "Editar el sector");
  Editarparmetros2 = new TMenuItem(PopupMenu1, QString::fromUtf8("Editar parámetros"));
  // This item belongs to the grid and is added to the grid's actions, so its Delete shortcut fires
  // only while the grid has the focus, even with the pop-up menu closed.
  Eliminarelsector2 = new TMenuItem(StringGrid1, "Eliminar el sector");
  // Insert and F2 act through the main menu's items; in the pop-up menu
  // they are shown, and work while it is open. Delete is the grid's own.
  for (TMenuItem* item : {Aadirunnuevosector1, Editarelsector2}) item->setShortcutContext(Qt::WidgetShortcut);
  Aadirunnuevosector1->setShortcut(QKeySequence(Qt::Key_Insert));
  Editarelsector2->setShortcut(QKeySequence(Qt::Key_F2));
  Eliminarelsector2->setShortcut(QKeySequence(Qt::Key_Delete));
  Eliminarelsector2->setShortcutContext(Qt::WidgetShortcut);
  PopupMenu1->addActions({Aadirunnuevosector1, Editarelsector2, Editarparmetros2, Eliminarelsector2});
  StringGrid1->addAction(Eliminarelsector2);
  // A custom context menu is placed at the clicked point, which the lambda maps from the grid's
  // viewport to the screen.
  StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& punto) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(punto)); });
  Aadirunnuevosector1->OnClick = [this](TObject* s) { BotonAgregarSectorClick(s); };
  Editarelsector2->OnClick = [this](TObject* s) { Editarelsector1Click(s); };
  Editarparmetros2->OnClick = [this](TObject* s) { BotonParametrosClick(s); };
  Eliminarelsector2->OnClick = [this](TObject* s) { Eliminarelsector1Click(s); };

  BotonAgregarSector = Coloca(new TButton(TabSheet2, QString::fromUtf8("Añadir Sector")), 8 + ancho_de_rejilla + 8,
                              30, 90, 27);
  BotonAgregarSector->OnClick = [this](TObject* s) { BotonAgregarSectorClick(s); };
  BotonParametros = Coloca(new TButton(TabSheet2, QString::fromUtf8("Parámetros")), 8 + ancho_de_rejilla + 8, 65,
                           90, 27);
  BotonParametros->OnClick = [this](TObject* s) { BotonParametrosClick(s); };

  Label14 = Coloca(new TLabel(TabSheet2, "Comentario"), 8, 306, 200, 17);
  Memo1 = Coloca(new TMemo(TabSheet2), 8, 326, 796, 234);
  Memo1->setAccessibleName(Label14->text());
  QFont cursiva = Fuente("Tahoma", 13);
  cursiva.setItalic(true);
  Memo1->setFont(cursiva);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Memo1Change runs through Protegido on every change of the comment's text.
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Protegido([this] { Memo1Change(Memo1); }); });
}

void TFInterfaz::Construye_pagina_imagen() {
  Image1 = Coloca(new TImage(TabSheet3), 8, 8, 600, 520);
  Image1->SetStretch(false);
  BotonIncluirImagen = Coloca(new TButton(TabSheet3, "Incluir una imagen"), 620, 8, 180, 40);
  BotonBorrarImagen = Coloca(new TButton(TabSheet3, "Borrar la imagen"), 620, 56, 180, 40);
  BotonIncluirImagen->OnClick = [this](TObject* s) { BotonIncluirImagenClick(s); };
  BotonBorrarImagen->OnClick = [this](TObject* s) { BotonBorrarImagenClick(s); };
  ImgPath = Coloca(new TEdit(TabSheet3), 8, 536, 600, 20);
  ImgPath->SetReadOnly(true);
  ImgPath->setFrame(false);
  ImgPath->setAlignment(Qt::AlignCenter);
}

void TFInterfaz::Construye_dialogos() {
  OpenDialog1 = new TOpenDialog(this);
  OpenDialog1->DefaultExt = "me";
  OpenDialog1->Filter = filtro_de_proyectos;
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->DefaultExt = "me";
  SaveDialog1->Filter = filtro_de_proyectos;
  OpenPictureDialog1 = new TOpenDialog(this);
  // Only JPEG and PNG files can be chosen; BotonIncluirImagenClick passes the chosen file to
  // Incluye_imagen.
  OpenPictureDialog1->Filter = "Imagen JPEG  (*.jpg o *.jpeg) o PNG (*.png)|*.jpg;*.jpeg;*.png";
}

// Each time the window is shown, it opens on the client data page.
void TFInterfaz::FormShow(TObject*) { PageControl1->SetActivePageIndex(0); }

// The window closes only when Guarda_cambios_si_se_quiere returns true.
void TFInterfaz::FormCloseQuery(TObject*, bool& CanClose) { CanClose = Guarda_cambios_si_se_quiere(); }

void TFInterfaz::Salir1Click(TObject*) { Close(); }
