#include "datos/Basededatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "base/Fallas_de_disco.h"
#include "datos/Conexion_protegida.h"
#include "datos/Intercambio_de_datos.h"
#include "datos/Lugares_de_importacion.h"
#include "datos/Plantilla.h"
#include "datos/Transaccion.h"
#include "datos/Velsqlite.h"

namespace {

bool Es_no_reservado(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
         byte == '.' || byte == '_' || byte == '~';
}

bool Tiene_columna(Velsqlite& base, const std::string& tabla, const std::string& columna) {
  // SQLite's names ignore ASCII case: a column "cuit" already blocks "CUIT".
  base.Ejecuta("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE;", {tabla, columna});
  return !base.Filas.empty();
}

void Agrega_columna_si_falta(Velsqlite& base, const std::string& tabla, const std::string& columna) {
  if (!Tiene_columna(base, tabla, columna))
    base.Ejecuta("ALTER TABLE " + tabla + " ADD COLUMN \"" + columna + "\" VARCHAR DEFAULT('');");
}

// The data folder that could not be made, where `no_creada` (it, or a
// folder above it) stopped it, with what the user can do.
QString Texto_de_carpeta_de_datos_no_creada(const QString& carpeta, const QString& no_creada, int error) {
  const QString padre = QFileInfo(no_creada).path();
  QString que_paso;
  QString consejo;
  if (error == EACCES || error == EPERM) {
    que_paso = QString::fromUtf8("su usuario no tiene permiso para crear la carpeta \"%1\"").arg(no_creada);
    consejo = QString::fromUtf8("Compruebe que su usuario pueda escribir en la carpeta \"%1\" e inténtelo nuevamente.")
                  .arg(padre);
  } else if (error == ENOTDIR) {
    que_paso = QString::fromUtf8("en el lugar de la carpeta \"%1\" hay algo que no es una carpeta").arg(no_creada);
    consejo = QString::fromUtf8("Cámbiele el nombre o muévalo a otra carpeta, e inténtelo nuevamente.");
  } else {
    que_paso = Es_falla_de_disco(error) ? Texto_de_error_de_disco(error, padre) : Texto_de_error_en_la_frase(error);
    consejo = Consejo_de_disco(error, Lugar_del_disco::De_los_programas);
  }
  return QString::fromUtf8("No se pudo crear la carpeta de datos \"%1\": %2.\n%3").arg(carpeta, que_paso, consejo);
}

}  // namespace

QString Ruta_de_datos() {
  const QString comun = Carpeta_datos_comunes();
  return comun.isEmpty() ? QString() : comun + "/Velmora/Deveraz i Rarovirad/";
}

QString Ruta_base_de_datos() { return Ruta_de_datos() + "orvanta.sqlite"; }

std::string URI_base_de_datos() {
  static const char cifras[] = "0123456789ABCDEF";
  // A file URI needs an absolute path; encodeName gives the bytes the file
  // system knows the path by, UTF-8 here.
  const QByteArray ruta = QFile::encodeName(QFileInfo(Ruta_base_de_datos()).absoluteFilePath());
  std::string uri = "file://";
  for (const char caracter : ruta) {
    const auto byte = static_cast<unsigned char>(caracter);
    if (Es_no_reservado(byte) || byte == '/') {
      uri += caracter;
    } else {
      uri += '%';
      uri += cifras[byte >> 4];
      uri += cifras[byte & 0x0F];
    }
  }
  return uri;
}

void Asegura_base_de_datos() {
  const QString carpeta = Ruta_de_datos();
  // A path made from an empty folder would be relative, or at the root.
  if (carpeta.isEmpty())
    throw Exception(
        "No se puede determinar la carpeta de datos: no hay ni PROGRAMDATA, ni XDG_DATA_HOME, ni carpeta personal "
        "(HOME).");
  // An interrupted import set the data folder aside: a template written in
  // its place would stand for the user's data.
  if (Carpeta_de_datos_apartada(carpeta))
    throw Exception(QString::fromUtf8("La carpeta de datos \"%1\" está apartada por una importación que se "
                                      "interrumpió: no se usa hasta que vuelva a estar en su lugar.")
                        .arg(carpeta));
  const QString ruta = Ruta_base_de_datos();
  // Whatever is at the path may hold the company directory: never touched.
  if (Hay_algo_en(ruta)) return;
  if (QString no_creada; const int error = Crea_carpetas(carpeta, no_creada))
    throw Exception(Texto_de_carpeta_de_datos_no_creada(carpeta, no_creada, error));
  // Written whole and then linked into place: no program ever opens a
  // partly written database, and one that another program put there
  // meanwhile stays.
  try {
    Escribe_archivo_nuevo(
        ruta, QByteArray::fromRawData(reinterpret_cast<const char*>(Plantilla_orvanta), Plantilla_orvanta_tamano));
  } catch (const EEscritura& fallo) {
    throw Exception(Texto_de_escritura_fallida(fallo, Lugar_del_disco::De_los_programas));
  }
}

bool Crea_base_de_datos() {
  // The caller only hides its directory commands when this fails, so every
  // failure, thrown or not, ends here as false.
  try {
    Asegura_base_de_datos();
    return true;
  } catch (...) {
    return false;
  }
}

void Actualiza_base_de_datos(Velsqlite& base) {
  base.Ejecuta("PRAGMA user_version;");
  const std::string version = base.Filas.empty() ? std::string() : base.Filas[0][0];
  if (version != "0" && version != "1") return;

  // The transaction takes the write lock at once: two programs upgrading
  // together queue up (the second finds the columns there) instead of
  // deadlocking when both try to turn a read lock into a write lock.
  En_una_transaccion(base, [&] {
    // Earlier builds committed the columns before setting the version, so a
    // database may hold one or both and still say 0 or 1.
    Agrega_columna_si_falta(base, "Entidades", "CUIT");
    Agrega_columna_si_falta(base, "Personas", "Notas");
    base.Ejecuta("PRAGMA user_version = 2;");
  });
}

bool Prepara_base_de_datos(Velsqlite& base) {
  if (!Crea_base_de_datos()) return false;
  Abre_base_de_datos(base);
  Actualiza_base_de_datos(base);
  return true;
}

void Abre_base_de_datos(Velsqlite& base) {
  const QString ruta = Ruta_base_de_datos();
  if (const QString rechazo = Rechazo_del_superdiario(QFile::encodeName(ruta).toStdString(), ruta); !rechazo.isEmpty())
    throw Exception(rechazo + QString::fromUtf8(".\nEl programa se cierra.\n\n") +
                    Remedio_del_superdiario(Ruta_de_datos()));
  base.Abre(URI_base_de_datos());
}

QString Remedio_del_superdiario(const QString& carpeta_datos) {
  return QString::fromUtf8(
             "Para volver a usar los datos, importe con Sutelo (\"Datos > Sincronizar > Importar\") un archivo de "
             "datos en buen estado, o la copia de resguardo \"%1\".")
      .arg(QDir::toNativeSeparators(Ruta_resguardo(carpeta_datos)));
}
