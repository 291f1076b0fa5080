#include "formularios/Dialogos.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

namespace {

QMessageBox::Icon Icono(unsigned tipo) {
  switch (tipo & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

struct Boton {
  const char* texto;
  int id;
};

// Each button answers to its first letter, typed without Alt, as on
// Windows.
QList<Boton> Botones(unsigned tipo) {
  switch (tipo & 0xF) {
    case MB_OKCANCEL: return {{"&Aceptar", IDOK}, {"&Cancelar", IDCANCEL}};
    case MB_YESNOCANCEL: return {{"&Sí", IDYES}, {"&No", IDNO}, {"&Cancelar", IDCANCEL}};
    case MB_YESNO: return {{"&Sí", IDYES}, {"&No", IDNO}};
    default: return {{"&Aceptar", IDOK}};
  }
}

// Esc and the window's close button (Alt+F4 too) press the box's Cancel
// button, or its only button, as on Windows. A box with neither (Yes and
// No) must be answered: it has no close button, and both do nothing, so
// that one key never decides what to do with the user's work.
class Caja_de_mensaje : public QMessageBox {
public:
  Caja_de_mensaje(QMessageBox::Icon icono, const QString& titulo, const QString& texto, bool se_puede_cerrar,
                  QWidget* propietario)
      : QMessageBox(icono, titulo, texto, QMessageBox::NoButton, propietario), se_puede_cerrar_(se_puede_cerrar) {
    // The toolkit's box always asks for a close button.
    if (!se_puede_cerrar) setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint);
  }

protected:
  void keyPressEvent(QKeyEvent* evento) override {
    if (!se_puede_cerrar_ && evento->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(evento);
  }
  void closeEvent(QCloseEvent* evento) override {
    if (!se_puede_cerrar_) {
      evento->ignore();
      return;
    }
    QMessageBox::closeEvent(evento);
  }

private:
  bool se_puede_cerrar_;
};

// "desc|*.ext|desc|*.ext" becomes Qt's "desc (*.ext);;desc (*.ext)": Qt
// filters by the patterns between the last brackets. The dialogs hide
// those (Patrones_ocultos) and show the description with its patterns
// once: as it is when it names them all already, else with them after it.
QString Filtro_qt(const QString& filtro) {
  const QStringList partes = filtro.split('|');
  QStringList filtros;
  for (int i = 0; i + 1 < partes.size(); i += 2) {
    const QString& descripcion = partes[i];
    QStringList patrones = partes[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& patron : patrones) patron = patron.trimmed();
    const QString entre_parentesis = "(" + patrones.join(' ') + ")";
    const bool los_nombra = std::all_of(patrones.cbegin(), patrones.cend(),
                                        [&](const QString& patron) { return descripcion.contains(patron); });
    filtros << (los_nombra ? descripcion : descripcion + " " + entre_parentesis) + " " + entre_parentesis;
  }
  return filtros.join(";;");
}

constexpr QFileDialog::Options Patrones_ocultos = QFileDialog::HideNameFilterDetails;

}  // namespace

int MessageBoxW(QWidget* propietario, const QString& texto, const QString& titulo, unsigned tipo) {
  const QList<Boton> botones = Botones(tipo);
  QList<int> ids;
  for (const Boton& b : botones) ids << b.id;
  if (Respondedor::Activo() && !Respondedor::Muestra_caja())
    return Respondedor::Responde_caja(titulo, texto, tipo, ids);

  const qsizetype cancelar = ids.size() == 1 ? 0 : ids.indexOf(IDCANCEL);
  Caja_de_mensaje caja(Icono(tipo), titulo, texto, cancelar >= 0, propietario);
  QList<QAbstractButton*> creados;
  for (const Boton& b : botones)
    creados << caja.addButton(QString::fromUtf8(b.texto),
                              b.id == IDCANCEL || b.id == IDNO ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
  const int defecto = (tipo & MB_DEFBUTTON2) && creados.size() > 1 ? 1 : 0;
  caja.setDefaultButton(static_cast<QPushButton*>(creados[defecto]));
  if (cancelar >= 0) caja.setEscapeButton(creados[cancelar]);
  if (Respondedor::Activo()) Respondedor::Actua_en_caja(caja);
  caja.exec();
  const int pulsado = creados.indexOf(caja.clickedButton());
  const int respuesta = pulsado >= 0 ? botones[pulsado].id : ids.contains(IDCANCEL) ? IDCANCEL : ids.last();
  if (Respondedor::Activo()) Respondedor::Anota_caja(titulo, texto, tipo, respuesta);
  return respuesta;
}

void ShowMessage(const QString& texto) {
  MessageBoxW(nullptr, texto, Application ? Application->Title() : QString(), MB_OK);
}

bool TFileDialogBase::Execute() {
  QString inicio = FileName.isEmpty() ? InitialDir : FileName;
  for (;;) {
    QString elegido =
        Respondedor::Activo() ? Respondedor::Responde_archivo(Title) : Pregunta(Filtro_qt(Filter), inicio);
    if (elegido.isEmpty()) return false;
    elegido = Con_extension(elegido);
    if (Admite(elegido)) {
      FileName = elegido;
      return true;
    }
    inicio = elegido;
  }
}

QString TFileDialogBase::Con_extension(const QString& elegido) const {
  if (DefaultExt.isEmpty() || !QFileInfo(elegido).suffix().isEmpty()) return elegido;
  return elegido + "." + DefaultExt;
}

QString TOpenDialog::Con_extension(const QString& elegido) const {
  return QFileInfo(elegido).isFile() ? elegido : TFileDialogBase::Con_extension(elegido);
}

// The toolkit's dialog would refuse a name typed without its extension
// before the extension is added: it takes any name, and the dialog judges
// the name with its extension here (Admite).
QString TOpenDialog::Pregunta(const QString& filtro_qt, const QString& inicio) {
  QFileDialog dialogo(propietario_, Title, inicio, filtro_qt);
  dialogo.setOptions(Patrones_ocultos);
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::AnyFile);
  if (dialogo.exec() != QDialog::Accepted) return {};
  return dialogo.selectedFiles().value(0);
}

bool TOpenDialog::Admite(const QString& ruta) {
  if (QFileInfo::exists(ruta)) return true;
  MessageBoxW(propietario_,
              QString::fromUtf8("%1\nNo se encuentra el archivo.\nCompruebe que el nombre del archivo sea correcto.")
                  .arg(QFileInfo(ruta).fileName()),
              Title.isEmpty() ? QString("Abrir") : Title, MB_OK | MB_ICONWARNING);
  return false;
}

// The toolkit's own question would look at the name as typed, before the
// extension is added: the dialog asks here instead.
QString TSaveDialog::Pregunta(const QString& filtro_qt, const QString& inicio) {
  return QFileDialog::getSaveFileName(propietario_, Title, inicio, filtro_qt, nullptr,
                                      Patrones_ocultos | QFileDialog::DontConfirmOverwrite);
}

bool TSaveDialog::Admite(const QString& ruta) {
  const QFileInfo archivo(ruta);
  if (!archivo.exists() && !archivo.isSymLink()) return true;
  return MessageBoxW(propietario_, QString::fromUtf8("%1 ya existe.\n¿Desea reemplazarlo?").arg(archivo.fileName()),
                     "Confirmar Guardar como", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}
