/*
 * Provides the study window both programs build on. It moves the client data, the comment and the
 * sector blocks between its controls and the study. It opens and saves project files through
 * Lee_estudio and Escribe_estudio, and tracks unsaved changes in Proyecto_guardado. The study's
 * picture is read in the background, and lectura_de_imagen_ holds at most one read at a time.
 * Every write waits for that read, and a new read or a clearing resets it. A file with the
 * program's extension dropped on the window opens after the unsaved-changes question.
 */
#include "estudio/Ventana_de_estudio.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <utility>

#include "base/Carpetas.h"
#include "base/Fallas_de_disco.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/UEntidades.h"
#include "estudio/Lineas_de_estudio.h"
#include "formularios/Aplicacion.h"

namespace {

// Clears the modified flag after setting the text, so text shown from a file is not an unsaved
// change for Edit1Change.
void Pon_texto(TEdit* edit, const QString& texto) {
  edit->SetText(texto);
  edit->setModified(false);
}

// For example, {800, 600} gives "800 x 600".
QString Tamano_de(std::pair<int, int> tamano) { return QString("%1 x %2").arg(tamano.first).arg(tamano.second); }

}  // namespace

// Cuts the text to the edit's MaxLength when it has one, then compares it with what the edit
// shows. A 250-character name in the 200-wide company edit is cut to 200 first, so an equal prefix
// counts as no change.
bool TVentana_de_estudio::Cambia_texto(TEdit* edit, QString texto) {
  if (edit->MaxLength() > 0) texto.truncate(edit->MaxLength());
  if (edit->Text() == texto) return false;
  edit->SetText(texto);
  return true;
}

TVentana_de_estudio::TVentana_de_estudio(QWidget* propietario, const QString& extension)
    : TForm(propietario), extension_(extension) {
  // The drag and drop events below reach the window only when drops are accepted.
  setAcceptDrops(true);
}

// Edits_de_cliente[i] holds field i of Campos_de_cliente_con, in table order. The widths play no
// part here, hence 0.
Datos_del_cliente TVentana_de_estudio::Cliente() const {
  Datos_del_cliente cliente;
  const Campos_de_cliente campos = Campos_de_cliente_con(0);
  for (std::size_t i = 0; i < campos.size(); ++i) cliente.*campos[i].Valor = Edits_de_cliente[i]->Text();
  return cliente;
}

QString TVentana_de_estudio::Comentario() const { return Memo1->Text(); }

// Copies each block's lines out of the window's per-sector lists, keyed by sector number.
std::map<int, QStringList> TVentana_de_estudio::Bloques() const {
  std::map<int, QStringList> bloques;
  for (const auto& [numero, bloque] : Bloques_de_sector) bloques.emplace(numero, bloque.Strings);
  return bloques;
}

// Lays out one label and one edit per field, 40 pixels apart from y 40. Each edit's MaxLength is
// the field's reading width, so the page holds no more than a file reads back.
void TVentana_de_estudio::Construye_campos_de_cliente(QWidget* pagina, const Campos_de_cliente& campos,
                                                      const std::array<const char*, 8>& rotulos,
                                                      std::array<TLabel*, 8>& etiquetas) {
  int arriba = 40;
  for (std::size_t i = 0; i < campos.size(); ++i) {
    etiquetas[i] = Coloca(new TLabel(pagina, QString::fromUtf8(rotulos[i])), 40, arriba + 3, 160, 17);
    TEdit* edit = Coloca(new TEdit(pagina), 210, arriba, 520, 23);
    // Named by its label, as a notice of a text cut names it.
    edit->setAccessibleName(etiquetas[i]->text());
    // Every client edit shares Edit1Change.
    edit->OnChange = [this](TObject* s) { Edit1Change(s); };
    edit->SetMaxLength(int(campos[i].Maximo));
    Edits_de_cliente[i] = edit;
    arriba += 40;
  }
}

void TVentana_de_estudio::Muestra_cliente(const Datos_del_cliente& cliente) {
  const Campos_de_cliente campos = Campos_de_cliente_con(0);
  // Pon_texto leaves every edit unmodified, so showing a file's data marks nothing unsaved.
  for (std::size_t i = 0; i < campos.size(); ++i) Pon_texto(Edits_de_cliente[i], cliente.*campos[i].Valor);
}

void TVentana_de_estudio::Muestra_comentario(const QString& comentario) {
  Memo1->SetText(comentario);
  // Clears the document's modified flag, so Memo1Change does not count the loaded text as an edit.
  Memo1->document()->setModified(false);
}

void TVentana_de_estudio::Muestra_bloques(const std::map<int, QStringList>& bloques) {
  // Clears every block first, so sectors the new file lacks keep nothing from the study shown
  // before.
  Bloques_de_sector.clear();
  for (const auto& [numero, lineas] : bloques) Bloques_de_sector[numero].Strings = lineas;
}

void TVentana_de_estudio::Muestra_nombre_del_proyecto() { Panel1->SetCaption(Nombre_de_proyecto(Ruta_proyecto)); }

// Marks the study unsaved only when the sender is an edit the user changed. Text put in by
// Pon_texto leaves the flag clear.
void TVentana_de_estudio::Edit1Change(TObject* Sender) {
  auto edit = dynamic_cast<TEdit*>(Sender);
  if (edit && edit->isModified()) Proyecto_guardado = false;
}

void TVentana_de_estudio::Memo1Change(TObject*) {
  if (Memo1->document()->isModified()) Proyecto_guardado = false;
}

void TVentana_de_estudio::Abrir_proyecto(const QString& ruta) {
  // Read first: a file that cannot be read leaves the open study as it was.
  const Estudio_leido leido = Lee_estudio(ruta);
  Ruta_proyecto = ruta;
  // Nothing of the study open before stays: what the file lacks must not be
  // taken from the other study into the next save.
  leido.Muestra();
  Muestra_nombre_del_proyecto();
  // A picture path that no longer exists falls back to a file of that name beside the project,
  // else to no picture.
  Muestra_imagen(Resuelve_imagen(leido.Imagen, ruta));
  // The study shown now is the file's: nothing in it is unsaved.
  Proyecto_guardado = true;
}

// Shows the picture at the path once a background read ends. The size stays blank until then. An
// empty path leaves no picture and resets any pending read.
void TVentana_de_estudio::Muestra_imagen(const QString& ruta) {
  Ruta_imagen = ruta;
  Image1->clear();
  ImgPath->SetText(Ruta_imagen);
  Imagen_mostrada(QString());
  if (ruta.isEmpty()) {
    Deja_de_leer_imagen();
    return;
  }
  Lee_imagen_aparte(ruta, [this](const QImage& imagen, std::exception_ptr falla) {
    if (!falla) {
      Imagen_mostrada(Tamano_de(Muestra_imagen_en_control(imagen, Image1)));
      return;
    }
    // The study goes on without its picture; the user is told once.
    Ruta_imagen.clear();
    ImgPath->SetText(Ruta_imagen);
    // Rethrown so that Mostrar_error, which rethrows the current exception, can tell its kind.
    try {
      std::rethrow_exception(falla);
    } catch (...) {
      Mostrar_error(this, "Imagen");
    }
  });
}

// Resets any earlier read first, so only one is held at a time. The wrapped callback ends the
// read, restoring the cursor and the wait state, before the caller's answer runs.
void TVentana_de_estudio::Lee_imagen_aparte(const QString& ruta, const Lectura_de_imagen::Respuesta& respuesta) {
  Deja_de_leer_imagen();
  lectura_de_imagen_ = std::make_unique<Lectura_de_imagen>(
      ruta, Lee_imagen, this, [this, respuesta](const QImage& imagen, std::exception_ptr falla) {
        Deja_de_leer_imagen();
        respuesta(imagen, falla);
      });
  setCursor(Qt::WaitCursor);
  Espera_de_imagen(true);
}

// Runs the event loop without user input until the pending read's callback resets
// lectura_de_imagen_. Escribe_proyecto calls it before every write.
void TVentana_de_estudio::Espera_la_imagen() {
  while (lectura_de_imagen_)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
}

void TVentana_de_estudio::Deja_de_leer_imagen() {
  // Without a read held, the cursor and the wait state are left alone, so each read undoes them
  // once.
  if (!lectura_de_imagen_) return;
  lectura_de_imagen_.reset();
  unsetCursor();
  Espera_de_imagen(false);
}

// Must run while an exception is current. The bare throw rethrows it, and its type picks the
// message.
void TVentana_de_estudio::Mostrar_error(QWidget* formulario, const QString& operacion) {
  QString texto;
  try {
    throw;
  } catch (const EEscritura& e) {
    // The study's file, where the user chose to save it.
    texto = "Se ha producido un error:\n\n" + Texto_de_escritura_fallida(e, Lugar_del_disco::Elegido);
  } catch (const std::exception& e) {
    texto = "Se ha producido un error:\n\n" + Texto_de_excepcion(e);
  } catch (...) {
    texto = "Error desconocido.\n\n";
  }
  MessageBoxW(formulario, texto, operacion, MB_OK | MB_ICONERROR);
}

// The file is chosen before the unsaved-changes question. A wanted save that does not happen keeps
// the open study.
void TVentana_de_estudio::Abre_con_dialogo(TOpenDialog& dialogo) {
  if (!dialogo.Execute()) return;
  if (!Guarda_cambios_si_se_quiere()) return;
  Abrir_proyecto(dialogo.FileName);
}

// Only a write that succeeds marks the study saved. A throw is reported under the operation's
// name, and the call then returns false.
bool TVentana_de_estudio::Escribe_proyecto(const QString& ruta, const QString& operacion) {
  Espera_la_imagen();
  try {
    Escribe_estudio(ruta);
  } catch (...) {
    Mostrar_error(this, operacion);
    return false;
  }
  Proyecto_guardado = true;
  return true;
}

bool TVentana_de_estudio::Guarda_como(TSaveDialog& dialogo, const QString& operacion) {
  // Offers the current project's name, cut to 255 characters.
  dialogo.FileName = Nombre_de_proyecto(Ruta_proyecto).left(255);
  if (!dialogo.Execute()) return false;
  const QString ruta = dialogo.FileName;
  if (!Escribe_proyecto(ruta, operacion)) return false;
  // The path and the title change only after the write succeeded.
  Ruta_proyecto = ruta;
  Muestra_nombre_del_proyecto();
  return true;
}

// Returns true when the study may be replaced: nothing is unsaved, the user declines saving, or
// the save succeeded.
bool TVentana_de_estudio::Guarda_cambios_si_se_quiere() {
  if (Proyecto_guardado) return true;
  if (MessageBoxW(this, QString::fromUtf8("¿Guarda los cambios antes de salir?"), "Saliendo",
                  MB_YESNO | MB_ICONQUESTION) != IDYES)
    return true;
  // A save that did not happen (dialog cancelled, write failed) keeps the
  // study open rather than losing it.
  return Guarda_estudio();
}

// Only the first URL counts, and only when it is a local file with the study extension. Its path
// is kept for the move and drop events.
void TVentana_de_estudio::dragEnterEvent(QDragEnterEvent* evento) {
  estudio_arrastrado_.clear();
  const QList<QUrl> urls = evento->mimeData()->urls();
  if (!urls.isEmpty() && urls.first().isLocalFile() && Es_estudio(urls.first().toLocalFile()))
    estudio_arrastrado_ = urls.first().toLocalFile();
  Responde_al_arrastre(evento);
}

void TVentana_de_estudio::dragMoveEvent(QDragMoveEvent* evento) { Responde_al_arrastre(evento); }

void TVentana_de_estudio::dragLeaveEvent(QDragLeaveEvent*) { estudio_arrastrado_.clear(); }

// The kept path is taken and cleared on every drop. An accepted drop opens it from a zero-delay
// timer, after this event returns, inside Protegido.
void TVentana_de_estudio::dropEvent(QDropEvent* evento) {
  Responde_al_arrastre(evento);
  const QString ruta = std::exchange(estudio_arrastrado_, QString());
  if (!evento->isAccepted()) return;
  QTimer::singleShot(0, this, [this, ruta] { Protegido([&] { Suelta_archivo(ruta); }); });
}

void TVentana_de_estudio::Responde_al_arrastre(QDropEvent* evento) const {
  // Accepts only as a copy, and only while a study file is being dragged.
  if (estudio_arrastrado_.isEmpty() || !(evento->possibleActions() & Qt::CopyAction)) return evento->ignore();
  evento->setDropAction(Qt::CopyAction);
  evento->accept();
}

bool TVentana_de_estudio::Es_estudio(const QString& ruta) const {
  // The suffix is lower-cased before it is compared with extension_.
  return QFileInfo(ruta).suffix().toLower() == extension_;
}

void TVentana_de_estudio::Suelta_archivo(const QString& ruta) {
  if (!Es_estudio(ruta)) return;
  if (!Guarda_cambios_si_se_quiere()) return;
  Abrir_proyecto(ruta);
}

// Unlike Muestra_imagen, a failed read leaves the current picture and path as they were and goes
// to the application's handler. Only a successful read sets the path and marks the study unsaved.
void TVentana_de_estudio::Incluye_imagen(const QString& ruta) {
  Lee_imagen_aparte(ruta, [this, ruta](const QImage& imagen, std::exception_ptr falla) {
    if (falla) {
      try {
        std::rethrow_exception(falla);
      } catch (...) {
        if (Application) Application->HandleException();
      }
      return;
    }
    const QString tamano = Tamano_de(Muestra_imagen_en_control(imagen, Image1));
    Ruta_imagen = ruta;
    ImgPath->SetText(Ruta_imagen);
    Imagen_mostrada(tamano);
    Proyecto_guardado = false;
  });
}

void TVentana_de_estudio::Borra_imagen() {
  // Resets any pending read, then clears the picture, its path and its size.
  Deja_de_leer_imagen();
  Image1->clear();
  Ruta_imagen.clear();
  ImgPath->SetText(QString());
  Imagen_mostrada(QString());
  Proyecto_guardado = false;
}

void TVentana_de_estudio::Elige_empresa() {
  // Does nothing when there is no company database.
  if (!Hay_base_de_datos) return;
  try {
    // A connection of its own, closed when the chooser is done.
    Velsqlite base(URI_base_de_datos());
    TFormEntidades directorio(base, this);
    directorio.Arranca_directorio = Arranca_directorio;
    // Accepted with no company on show (none picked, or the one picked
    // deleted meanwhile), the chooser chose nothing.
    if (directorio.ShowModal() != mrOk || !directorio.Hay_empresa_elegida()) return;
    // Only the company, CUIT, address and locality are filled, each cut to its edit's width. The
    // study becomes unsaved only if one of them changed, since Cambia_texto leaves the modified
    // flag that Edit1Change reads.
    bool cambio = Cambia_texto(Edits_de_cliente[0], directorio.Empresa_elegida);
    cambio |= Cambia_texto(Edits_de_cliente[1], directorio.Id_tributaria_elegida);
    cambio |= Cambia_texto(Edits_de_cliente[2], directorio.Domicilio_elegido);
    cambio |= Cambia_texto(Edits_de_cliente[3], directorio.Localidad_elegida);
    if (cambio) Proyecto_guardado = false;
  } catch (const std::exception& error) {
    MessageBoxW(this, Texto_de_excepcion(error), "Error", MB_OK | MB_ICONERROR);
  } catch (...) {
    MessageBoxW(this, "Se produjo un error de acceso a la base de datos de empresas.", "Error", MB_OK | MB_ICONERROR);
  }
}

void TVentana_de_estudio::Abre_directorio_de_empresas() {
  try {
    // Starts the directory from the program's folder. A failure is shown in a message box and not
    // passed on.
    Arranca_directorio(Carpeta_del_programa());
  } catch (const std::exception& error) {
    MessageBoxW(this, Texto_de_excepcion(error), "Error", MB_OK | MB_ICONERROR);
  }
}
