#include "Abrirpdf.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include "base/Carpetas.h"
#include "formularios/Sistema.h"

namespace {

constexpr int intentos = 5;
constexpr int pausa_ms = 20;
constexpr int espera_consulta_ms = 5000;

const char* const sin_lector =
    "Para poder abrir el archivo es necesario tener instalado algún programa lector de archivos PDF.\r\n\r\n"
    "Puede instalar uno desde los paquetes de su distribución de Linux, con el gestor de programas del "
    "sistema, y volver a intentarlo.";

void Espera_el_archivo(const QString& ruta) {
  for (int i = 0; i < intentos && !Existe_archivo(ruta); ++i) QThread::msleep(pausa_ms);
}

// Only a query that answers nothing means there is no reader: when the
// query itself cannot run, opening the file is still worth a try.
bool Falta_lector_de_pdf() {
  QProcess consulta;
  consulta.start("xdg-mime", {"query", "default", "application/pdf"});
  if (!consulta.waitForFinished(espera_consulta_ms)) {
    consulta.kill();
    consulta.waitForFinished();
    return false;
  }
  return consulta.exitStatus() == QProcess::NormalExit && consulta.readAllStandardOutput().trimmed().isEmpty();
}

// The path up to and including its last slash; nothing when it has none.
QString Carpeta_de(const QString& ruta) { return ruta.left(ruta.lastIndexOf('/') + 1); }

}  // namespace

bool Abrir_pdf(const QString& ruta, QString& mensaje) {
  Espera_el_archivo(ruta);
  if (Falta_lector_de_pdf()) {
    mensaje = QString::fromUtf8(sin_lector);
    return false;
  }
  const QFileInfo archivo(ruta);
  if (!archivo.exists()) {
    mensaje = QDir(archivo.absolutePath()).exists()
                  ? QString::fromUtf8("No se encontró el archivo ") + ruta
                  : QString::fromUtf8("No se encontró la ruta especificada: ") + Carpeta_de(ruta);
    return false;
  }
  if (!archivo.isReadable()) {
    mensaje = QString::fromUtf8("El sistema operativo negó el acceso al archivo ") + ruta;
    return false;
  }
  if (!Abre_documento(ruta)) {
    mensaje = QString::fromUtf8("Ha ocurrido un error al intentar abrir el archivo: ") + ruta;
    return false;
  }
  return true;
}
