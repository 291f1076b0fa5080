/*
 * Builds the launcher window and carries out its commands. The constructor builds the menus, then
 * the four picture buttons below the menu bar, then the file dialogs. It centers the window and,
 * while holding the data lock, settles the data folder and reports leftovers. Click handlers pass
 * work to free functions: Ejecuta_programa starts a program or opens a PDF document and shows a
 * box on failure, while Exportar_datos and Importar_datos run their work under a progress window.
 * During that work, Comandos_en_espera keeps every menu, button and shortcut disabled.
 */
#include "ventana/Lanzadera.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QScreen>
#include <optional>

#include "arranque/Abrirpdf.h"
#include "arranque/Arranque.h"
#include "datos/Basededatos.h"
#include "datos/Bloqueo_de_datos.h"
#include "datos/Intercambio_de_datos.h"
#include "dialogos/ABOUT.h"
#include "dialogos/Aviso_de_importacion.h"
#include "dialogos/Iconos.h"
#include "exportacion/Exportacion.h"
#include "formularios/Sistema.h"
#include "importacion/Importacion.h"
#include "interrumpidos/Restos_de_sincronizacion.h"
#include "pasos/Fallo_de_sincronizacion.h"
#include "pasos/Pasos_de_sincronizacion.h"
#include "pasos/Utiles.h"
#include "ventana/Acerca_de_sutelo.h"
#include "ventana/Cajas_de_sincronizacion.h"
#include "ventana/Imagenes.h"
#include "ventana/Progreso.h"

const char* const Pagina_de_contacto = "https://www.velmora.com.ar/contacto";

namespace {

constexpr unsigned color_de_fondo = 16316405;
constexpr int ancho_de_boton = 177;
constexpr int alto_de_boton = 169;

// The caption above the picture, as the class library draws a glyph under
// its text; the caption stays the button's text.
QIcon Titulo_sobre_imagen(const QString& titulo, const QPixmap& imagen) {
  // The canvas is the button less 12 by 8 pixels, which matches setIconSize, so the icon is shown
  // unscaled. The title fills a 26-pixel strip at the top. A 128-pixel picture goes at x = (165 −
  // 128) / 2 = 18 and y = 30, and so ends at 158, inside the canvas height of 161.
  QPixmap lienzo(ancho_de_boton - 12, alto_de_boton - 8);
  lienzo.fill(Qt::transparent);
  QPainter pintor(&lienzo);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setFont(Fuente("Verdana", 16, true));
  pintor.setPen(Qt::black);
  pintor.drawText(QRect(0, 0, lienzo.width(), 26), Qt::AlignCenter, titulo);
  pintor.drawPixmap((lienzo.width() - imagen.width()) / 2, 30, imagen);
  return QIcon(lienzo);
}

// While a command runs on its worker, the launcher takes no other: its
// menus, buttons and shortcuts come back when it ends.
class Comandos_en_espera {
public:
  explicit Comandos_en_espera(TFormPpal& formulario)
      : controles_{formulario.MainMenu1, formulario.Pirandel, formulario.Evacor, formulario.Presupuestos,
                   formulario.Informes} {
    // All of the window's actions are disabled, and with them the Alt+F4 and F1 shortcuts that the
    // window itself holds.
    acciones_ = formulario.actions();
    for (QWidget* control : controles_) control->setEnabled(false);
    for (QAction* accion : acciones_) accion->setEnabled(false);
  }
  // Everything is re-enabled on destruction, including on stack unwinding, so a failing or
  // cancelled command still hands the window back.
  ~Comandos_en_espera() {
    for (QWidget* control : controles_) control->setEnabled(true);
    for (QAction* accion : acciones_) accion->setEnabled(true);
  }
  // Not copyable, so the re-enabling runs once.
  Comandos_en_espera(const Comandos_en_espera&) = delete;
  Comandos_en_espera& operator=(const Comandos_en_espera&) = delete;

private:
  std::vector<QWidget*> controles_;
  QList<QAction*> acciones_;
};

// The desktop's way of opening a file: the suite's documents are PDF files,
// everything else is a program.
int Abre_o_arranca(const QString& ruta) {
  // The suffix test ignores case, so "Ayuda de Sutelo.pdf" goes to the PDF reader and every other
  // name is started as a program.
  if (QFileInfo(ruta).suffix().compare("pdf", Qt::CaseInsensitive) == 0) return Abre_con_lector_de_pdf(ruta);
  const int error = Arranca_desprendido(ruta);
  // Ejecuta_programa treats any result of 32 or less as a failure.
  return error == 0 ? Arrancado : Codigo_error_ejecucion(error);
}

}  // namespace

TFormPpal::TFormPpal(QWidget* propietario, const QString& carpeta_de_programas)
    : TForm(propietario), Carpeta_de_programas(carpeta_de_programas) {
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  SetCaption("Sutelo Velmora - Interfaz de acceso");
  SetFont("Tahoma", 11);
  SetColor(color_de_fondo);
  Construye_menus();
  // The menu bar's height is read once it is filled, so the buttons and the client area can be
  // laid out below it.
  const int arriba = MainMenu1->sizeHint().height();
  MainMenu1->setGeometry(0, 0, 653, arriba);
  SetClientSize(653, 501 + arriba);
  Construye_botones(arriba);
  Construye_dialogos();
  // Centered on the primary screen's available area; with no screen, the window keeps its
  // position.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());

  // The launcher never opens the database: it only makes sure there is one,
  // once a data folder that an interrupted import set aside is back. It
  // holds no lock afterwards, or its own import could never take it.
  Carpeta_datos = Ruta_de_datos();
  {
    // The block scope releases the lock at its closing brace, once the leftovers have been
    // reported.
    Bloqueo_de_datos bloqueo(Carpeta_datos);
    // The database is checked only when the data folder could be taken. The leftover report below
    // runs either way.
    if (Toma_carpeta_de_datos_avisando(this, bloqueo)) Asegura_base_de_datos();
    Avisa_de_restos(this, Borra_restos_de_sincronizacion(Carpeta_datos));
  }
}

TFormPpal::~TFormPpal() = default;

void TFormPpal::Construye_menus() {
  MainMenu1 = new TMainMenu(this);
  Archivo1 = MainMenu1->addMenu("&Archivo");
  Salir1 = new TMenuItem(this, "Salir");
  Salir1->setShortcut(QKeySequence("Alt+F4"));
  Salir1->setIcon(Icono_salir());
  Archivo1->addAction(Salir1);

  Herramientas1 = MainMenu1->addMenu("Datos");
  DatosEmpresas = new TMenuItem(this, "Directorio de empresas");
  DatosEmpresas->setIcon(Icono_directorio());
  Herramientas1->addAction(DatosEmpresas);
  Sincronizar1 = Herramientas1->addMenu("Sincronizar");
  Exportar1 = new TMenuItem(this, "Exportar");
  Importar1 = new TMenuItem(this, "Importar");
  Sincronizar1->addActions({Exportar1, Importar1});

  Ayuda1 = MainMenu1->addMenu("Ayuda");
  Contenidodelaayuda1 = new TMenuItem(this, "Contenido de la ayuda");
  Contenidodelaayuda1->setShortcut(QKeySequence(Qt::Key_F1));
  Contenidodelaayuda1->setIcon(Icono_ayuda());
  Contacto1 = new TMenuItem(this, "Contacto");
  AcercadeDeveraziRarovirad1 = new TMenuItem(this, "Acerca de Sutelo Velmora");
  Ayuda1->addActions({Contenidodelaayuda1, Contacto1, AcercadeDeveraziRarovirad1});
  // The shortcuts act wherever the focus is in the window.
  addActions({Salir1, Contenidodelaayuda1});

  Salir1->OnClick = [this](TObject* s) { Salir1Click(s); };
  DatosEmpresas->OnClick = [this](TObject* s) { DatosEmpresasClick(s); };
  Exportar1->OnClick = [this](TObject* s) { Exportar1Click(s); };
  Importar1->OnClick = [this](TObject* s) { Importar1Click(s); };
  Contenidodelaayuda1->OnClick = [this](TObject* s) { Contenidodelaayuda1Click(s); };
  Contacto1->OnClick = [this](TObject* s) { Contacto1Click(s); };
  AcercadeDeveraziRarovirad1->OnClick = [this](TObject* s) { AcercadeDeveraziRarovirad1Click(s); };
}

void TFormPpal::Construye_botones(int arriba) {
  const auto boton = [&](const QString& titulo, const QPixmap& imagen, int izquierda, int alto_arriba) {
    // Each button sits below the menu bar, in two columns at x = 104 and 368 and two rows 48 and
    // 272 pixels below it.
    auto nuevo = Coloca(new TSpeedButton(this, titulo), izquierda, arriba + alto_arriba, ancho_de_boton, alto_de_boton);
    nuevo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    nuevo->setIcon(Titulo_sobre_imagen(titulo, imagen));
    nuevo->setIconSize(QSize(ancho_de_boton - 12, alto_de_boton - 8));
    // The window has nothing else to type into: its buttons take the focus,
    // so Tab and the space bar reach them as the mouse does.
    nuevo->setFocusPolicy(Qt::StrongFocus);
    return nuevo;
  };
  Pirandel = boton("Pirandel", Imagen_de_pirandel(), 104, 48);
  Evacor = boton("Evacor", Imagen_de_evacor(), 368, 48);
  Presupuestos = boton("Presupuestos", Imagen_de_presupuestos(), 104, 272);
  Informes = boton("Informes", Imagen_de_informes(), 368, 272);
  SetTabOrder({Pirandel, Evacor, Presupuestos, Informes});

  Pirandel->OnClick = [this](TObject* s) { PirandelClick(s); };
  Evacor->OnClick = [this](TObject* s) { EvacorClick(s); };
  Presupuestos->OnClick = [this](TObject* s) { PresupuestosClick(s); };
  Informes->OnClick = [this](TObject* s) { InformesClick(s); };
}

void TFormPpal::Construye_dialogos() {
  // The dialogs belong to the window through unique_ptr and live as long as it does.
  SaveDialog1 = std::make_unique<TSaveDialog>(this);
  SaveDialog1->Title = "Exportar datos";
  SaveDialog1->Filter = "Datos de Presupuestos e Informes|*.dat";
  SaveDialog1->DefaultExt = "dat";
  SaveDialog1->FileName = "Datos";
  OpenDialog1 = std::make_unique<TOpenDialog>(this);
  OpenDialog1->Filter = "Datos de Presupuestos e Informes|*.dat|Todos los archivos|*.*";
  OpenDialog1->DefaultExt = "dat";
  OpenDialog1->FileName = "Datos";
}

// Each of the four buttons closes the launcher, also after a failed start
// once its box is dismissed.
void TFormPpal::PirandelClick(TObject*) {
  // Errors are shown, and Close runs after the box is dismissed, because the box is modal.
  Ejecuta_programa(*this, "Pirandel", true);
  Close();
}

void TFormPpal::EvacorClick(TObject*) {
  Ejecuta_programa(*this, "Evacor", true);
  Close();
}

void TFormPpal::PresupuestosClick(TObject*) {
  Ejecuta_programa(*this, "Balvardo", true);
  Close();
}

void TFormPpal::InformesClick(TObject*) {
  Ejecuta_programa(*this, "Tesmiro", true);
  Close();
}

// Unlike the four buttons, starting the directory program leaves the launcher open.
void TFormPpal::DatosEmpresasClick(TObject*) { Ejecuta_programa(*this, "Firmario", true); }

// A failure to open the help document shows no box.
void TFormPpal::Contenidodelaayuda1Click(TObject*) { Ejecuta_programa(*this, "Ayuda de Sutelo.pdf", false); }

void TFormPpal::Contacto1Click(TObject*) { Abre_documento(Pagina_de_contacto); }

void TFormPpal::AcercadeDeveraziRarovirad1Click(TObject*) {
  TAboutBox acerca(this, Acerca_de_sutelo());
  acerca.ShowModal();
}

void TFormPpal::Exportar1Click(TObject*) { Exportar_datos(*this); }

void TFormPpal::Importar1Click(TObject*) { Importar_datos(*this); }

void TFormPpal::Salir1Click(TObject*) { Close(); }

void Ejecuta_programa(TFormPpal& formulario, const QString& nombre, bool mostrar_errores) {
  const QString ruta = formulario.Carpeta_de_programas + "/" + nombre;
  const int codigo = Abre_o_arranca(ruta);
  // Any code of 32 or less is taken as a failure; the box is shown only when the caller asks for
  // it.
  if (mostrar_errores && codigo <= 32) Muestra_error_ejecucion(formulario, codigo, ruta);
}

void Muestra_error_ejecucion(TForm& formulario, int codigo, const QString& ruta) {
  MessageBoxW(&formulario, Mensaje_de_arranque(codigo, ruta), "Error de acceso", MB_OK | MB_ICONERROR);
}

// Packs the data first, with commands disabled, and asks for the target file only afterwards.
// Cancelling the save dialog drops the archive already built and shows nothing.
void Exportar_datos(TFormPpal& formulario) {
  std::optional<Exportacion> exportacion;
  try {
    {
      Comandos_en_espera espera(formulario);
      Ejecuta_con_progreso(formulario, exportar,
                           [&](Avance& avance) { exportacion.emplace(formulario.Carpeta_datos, avance); });
    }
    if (!formulario.SaveDialog1->Execute()) return;
    // Any Fallo_de_sincronizacion thrown while writing is caught below like one from packing.
    exportacion->Guarda_en(formulario.SaveDialog1->FileName);
  } catch (const Fallo_de_sincronizacion& fallo) {
    // A void call can be returned from a void function; the success box is skipped.
    return Muestra_el_fallo(&formulario, fallo);
  } catch (const Sincronizacion_cancelada&) {
    // A cancelled export shows no box.
    return;
  }
  MessageBoxW(&formulario, Texto_de_la_exportacion(*exportacion, formulario.Carpeta_datos), exportar,
              MB_OK | MB_ICONINFORMATION);
}

void Importar_datos(TFormPpal& formulario) {
  // The file is chosen before anything is disabled; cancelling here leaves the data untouched,
  // with no box.
  if (!formulario.OpenDialog1->Execute()) return;
  Importacion_hecha hecha;
  try {
    // Inside the try, so stack unwinding re-enables the commands before any handler shows its box.
    Comandos_en_espera espera(formulario);
    Ejecuta_con_progreso(formulario, importar, [&](Avance& avance) {
      hecha = Importa_datos(formulario.Carpeta_datos, formulario.OpenDialog1->FileName, avance);
    });
  } catch (const Fallo_de_sincronizacion& fallo) {
    return Muestra_el_fallo(&formulario, fallo);
  } catch (const Sincronizacion_cancelada&) {
    return Avisa_la_importacion_cancelada(&formulario);
  } catch (const Importacion_anterior_terminada& terminada) {
    return Avisa_la_importacion_no_hecha(&formulario, terminada.Restos, formulario.OpenDialog1->FileName,
                                         formulario.Carpeta_datos);
  }
  MessageBoxW(&formulario, Texto_de_la_importacion(hecha, formulario.Carpeta_datos), importar,
              MB_OK | MB_ICONINFORMATION);
}
