/*
 * Opens PDFs in the desktop's reader. Abre_con_lector_de_pdf checks the file, its folder and
 * whether it can be read, then asks xdg-mime for a default PDF application, and finally hands the
 * file to Abre_documento, giving back a start code. Abrir_pdf first waits briefly for a file that
 * was just written, then turns each code into a Spanish message.
 */
#include "arranque/Abrirpdf.h"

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
  // The loop makes at most 5 pauses of 20 ms and stops as soon as the file exists.
  for (int i = 0; i < intentos && !Existe_archivo(ruta); ++i) QThread::msleep(pausa_ms);
}

// Only a query that answers nothing means there is no reader: when the
// query itself cannot run, opening the file is still worth a try.
bool Falta_lector_de_pdf() {
  QProcess consulta;
  consulta.start("xdg-mime", {"query", "default", "application/pdf"});
  // A query still running after 5 s is killed and reaped, and the reader is assumed present.
  if (!consulta.waitForFinished(espera_consulta_ms)) {
    consulta.kill();
    consulta.waitForFinished();
    return false;
  }
  // A query that crashed also counts as a reader being present.
  return consulta.exitStatus() == QProcess::NormalExit && consulta.readAllStandardOutput().trimmed().isEmpty();
}

// The path up to and including its last slash; nothing when it has none.
QString Carpeta_de(const QString& ruta) { return ruta.left(ruta.lastIndexOf('/') + 1); }

}  // namespace

int Abre_con_lector_de_pdf(const QString& ruta) {
  const QFileInfo archivo(ruta);
  // The folder from absolutePath decides between the two missing-file codes.
  if (!archivo.exists()) return QDir(archivo.absolutePath()).exists() ? Sin_archivo : Sin_carpeta;
  if (!archivo.isReadable()) return Acceso_denegado;
  // The reader is queried only after the file checks pass, so a missing file is reported before a
  // missing reader.
  if (Falta_lector_de_pdf()) return Sin_aplicacion_asociada;
  return Abre_documento(ruta) ? Documento_abierto : Fallo_de_arranque;
}

bool Abrir_pdf(const QString& ruta, QString& mensaje) {
  Espera_el_archivo(ruta);
  switch (Abre_con_lector_de_pdf(ruta)) {
    case Documento_abierto: return true;
    case Sin_archivo: mensaje = QString::fromUtf8("No se encontró el archivo ") + ruta; break;
    case Sin_carpeta: mensaje = QString::fromUtf8("No se encontró la ruta especificada: ") + Carpeta_de(ruta); break;
    case Acceso_denegado: mensaje = QString::fromUtf8("El sistema operativo negó el acceso al archivo ") + ruta; break;
    case Sin_aplicacion_asociada: mensaje = QString::fromUtf8(sin_lector); break;
    // Fallo_de_arranque and any other code end here.
    default: mensaje = QString::fromUtf8("Ha ocurrido un error al intentar abrir el archivo: ") + ruta;
  }
  return false;
}
