/*
 * Turns the import journal into JSON and parses it back under strict checks. Escribe_diario parses
 * its own text with the same Interpreta that Lee_diario uses, so a journal that could not be read
 * back is refused before anything is written. Lee_diario reads at most one byte past the size
 * limit and accepts the journal only when every key is known and every path and name fits this
 * data folder.
 */
#include "datos/Diario_de_importacion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <set>

#include "base/Carpetas.h"
#include "datos/Lugares_de_importacion.h"

namespace {

// Far beyond the journal of any data folder (a few hundred bytes a file),
// and still read at once.
constexpr qsizetype tamanio_maximo = 16 << 20;

QJsonObject Objeto_de(const Diario_de_importacion& diario) {
  const Importacion_en_curso& importacion = diario.Importacion;
  QJsonObject objeto{{"provisional", importacion.Provisional},
                     {"resguardo", importacion.Resguardo},
                     {"anteriores", QJsonArray::fromStringList(importacion.Anteriores)},
                     {"nuevos", QJsonArray::fromStringList(importacion.Nuevos)},
                     {"deshaciendo", diario.Deshaciendo}};
  // The key is left out when there are no hashes; Interpreta accepts a journal without it.
  if (!diario.Huellas.empty()) {
    QJsonObject huellas;
    for (const auto& [nombre, huella] : diario.Huellas)
      huellas[nombre] = QJsonObject{{"tamanio", huella.Tamanio}, {"sha256", QString::fromLatin1(huella.Sha256)}};
    objeto["huellas"] = huellas;
  }
  return objeto;
}

// Data files' names, each once.
bool Nombres(const QJsonValue& valor, QStringList& nombres) {
  if (!valor.isArray()) return false;
  // A non-string, a name that is no data file's, or a repeated name rejects the whole list. Names
  // are appended to whatever `nombres` already holds.
  std::set<QString> vistos;
  for (const QJsonValue& nombre : valor.toArray()) {
    if (!nombre.isString() || !Nombre_de_archivo_de_datos(nombre.toString()) ||
        !vistos.insert(nombre.toString()).second)
      return false;
    nombres << nombre.toString();
  }
  return true;
}

bool Es_sha256(const QString& texto) {
  // Exactly 64 lowercase hex digits; uppercase is refused.
  if (texto.size() != 64) return false;
  for (const QChar cifra : texto)
    if (!(cifra >= '0' && cifra <= '9') && !(cifra >= 'a' && cifra <= 'f')) return false;
  return true;
}

// One hash for each of the archive's files, and nothing else.
bool Huellas(const QJsonValue& valor, const QStringList& nuevos, std::map<QString, Huella>& huellas) {
  // The two counts must be equal and every new name must have an entry, so no extra key can pass.
  // For Nuevos {a, b} and hashes {a, c}, b's missing entry reads as an empty object of size 0 and
  // is refused.
  if (!valor.isObject() || valor.toObject().size() != nuevos.size()) return false;
  const QJsonObject objeto = valor.toObject();
  for (const QString& nombre : nuevos) {
    const QJsonObject huella = objeto[nombre].toObject();
    // A missing value, or one that is not a whole number, becomes -1 and is refused.
    const qint64 tamanio = huella["tamanio"].toInteger(-1);
    if (huella.size() != 2 || tamanio < 0 || !Es_sha256(huella["sha256"].toString())) return false;
    huellas[nombre] = {tamanio, huella["sha256"].toString().toLatin1()};
  }
  return true;
}

// Nothing, or a real folder: never a link to one. (A final "/" would have
// the system follow a link.)
bool Carpeta_real_o_nada(const QString& ruta) {
  struct stat datos {};
  // cleanPath removes a trailing "/", so lstat looks at the last name itself. Only ENOENT counts
  // as nothing; any other error refuses.
  if (::lstat(QFile::encodeName(QDir::cleanPath(ruta)).constData(), &datos) != 0) return errno == ENOENT;
  return S_ISDIR(datos.st_mode);
}

// What the text says, when it is exactly what the import writes for this
// data folder.
bool Interpreta(const QString& carpeta_datos, const QByteArray& texto, Diario_de_importacion& diario) {
  QJsonParseError error;
  const QJsonDocument documento = QJsonDocument::fromJson(texto, &error);
  if (error.error != QJsonParseError::NoError || !documento.isObject()) return false;
  const QJsonObject objeto = documento.object();
  // A key outside these six refuses the journal. A missing key reads as an empty or absent value
  // that the checks below refuse.
  const std::set<QString> claves = {"provisional", "resguardo", "anteriores", "nuevos", "deshaciendo", "huellas"};
  for (const QString& clave : objeto.keys())
    if (!claves.count(clave)) return false;

  Importacion_en_curso& importacion = diario.Importacion;
  // These fields are filled before the checks, so `diario` may hold partial values when Interpreta
  // returns false.
  importacion.Provisional = objeto["provisional"].toString();
  importacion.Resguardo = objeto["resguardo"].toString();
  diario.Deshaciendo = objeto["deshaciendo"].toBool();
  // The && chain stops at the first failure and parses Nuevos before Huellas, which needs it.
  return objeto["deshaciendo"].isBool() && Es_carpeta_provisional(carpeta_datos, importacion.Provisional) &&
         Carpeta_real_o_nada(importacion.Provisional) &&
         Carpeta_real_o_nada(Archivos_provisionales(importacion.Provisional)) &&
         importacion.Resguardo == Ruta_resguardo(carpeta_datos) &&
         Nombres(objeto["anteriores"], importacion.Anteriores) && Nombres(objeto["nuevos"], importacion.Nuevos) &&
         (!objeto.contains("huellas") || Huellas(objeto["huellas"], importacion.Nuevos, diario.Huellas));
}

}  // namespace

void Escribe_diario(const QString& carpeta_datos, const Diario_de_importacion& diario) {
  const QByteArray texto = QJsonDocument(Objeto_de(diario)).toJson();
  Diario_de_importacion leido;
  // This self-check runs before anything is written, so a refusal leaves the disk as it was.
  if (texto.size() > tamanio_maximo || !Interpreta(carpeta_datos, texto, leido))
    throw Exception(QString::fromUtf8(
        "La importación no se puede registrar: reúne demasiados archivos, o alguno de sus nombres o de los de la "
        "carpeta de datos no es el de un archivo de datos."));
  Escribe_archivo_seguro(Ruta_del_diario(carpeta_datos), texto);
}

int Lee_diario(const QString& carpeta_datos, Diario_de_importacion& diario) {
  const int archivo = Abre_archivo_comun(Ruta_del_diario(carpeta_datos));
  // ELOOP and EINVAL become diario_desconocido, not an I/O reason.
  if (archivo < 0) return errno == ELOOP || errno == EINVAL ? diario_desconocido : errno;
  // One byte beyond the limit tells an oversized file apart: exactly 16 MiB is read, while 16 MiB
  // plus one byte gives diario_desconocido.
  QByteArray texto(tamanio_maximo + 1, Qt::Uninitialized);
  qsizetype leidos = 0;
  int error = 0;
  while (leidos < texto.size()) {
    const ssize_t parte = ::read(archivo, texto.data() + leidos, size_t(texto.size() - leidos));
    // An interrupted read is retried; 0 means end of file.
    if (parte < 0 && errno == EINTR) continue;
    if (parte < 0) error = errno;
    if (parte <= 0) break;
    leidos += parte;
  }
  ::close(archivo);
  if (error != 0) return error;
  if (leidos > tamanio_maximo) return diario_desconocido;
  texto.truncate(leidos);
  return Interpreta(carpeta_datos, texto, diario) ? 0 : diario_desconocido;
}
