/*
 * Records which folder holds the unpacked archive, then finishes an import once its exchange is
 * done: the new backup is moved into place, the old data folder is emptied into the new one, and
 * what remains is moved aside and described for the user. The note must be written and on disk
 * before unpacking, and removed before the folder it names goes; the backup must be in place
 * before Vacia_la_anterior removes any old file whose bytes it holds. Descarta_lo_desempaquetado
 * removes an unpacked archive that never became the data folder.
 */
#include "importacion/Final_de_importacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "base/Nombres_de_archivo.h"
#include "datos/Lugares_de_importacion.h"
#include "pasos/Carpeta_de_trabajo.h"

namespace {

const char* const datos_anteriores_del = " - datos anteriores a la importación del ";
const char* const archivo_cambiado =
    "Este archivo de la carpeta de datos anterior cambió después de que se hizo la copia de resguardo, así que su "
    "versión más nueva no está ni en la carpeta de datos ni en la copia de resguardo. Quedó en la carpeta \"%1\":\n%2"
    "\n\nSi lo necesita, cópielo de esa carpeta a la carpeta de datos \"%3\", en lugar del archivo del mismo nombre.";
const char* const archivos_cambiados =
    "Estos archivos de la carpeta de datos anterior cambiaron después de que se hizo la copia de resguardo, así que "
    "su versión más nueva no está ni en la carpeta de datos ni en la copia de resguardo. Quedaron en la carpeta "
    "\"%1\":\n%2\n\nSi necesita alguno, cópielo de esa carpeta a la carpeta de datos \"%3\", en lugar del archivo "
    "del mismo nombre.";
const char* const otro_sin_pasar =
    "De la carpeta de datos anterior quedó en la carpeta \"%1\" este elemento, que no se pudo pasar a la nueva "
    "porque en ella ya hay algo con el mismo nombre:\n%2\n\nSi lo necesita, páselo a la carpeta de datos \"%3\" con "
    "otro nombre.";
const char* const otros_sin_pasar =
    "De la carpeta de datos anterior quedaron en la carpeta \"%1\" estas carpetas o enlaces, que no se pudieron "
    "pasar a la nueva porque en ella ya hay algo con el mismo nombre:\n%2\n\nSi los necesita, páselos a la carpeta "
    "de datos \"%3\" con otro nombre.";
const char* const borre_la_carpeta = "Después, borre la carpeta \"%1\".";

// "dispositivo nodo" and a line feed, in decimal.
constexpr qsizetype largo_maximo_de_la_nota = 48;

// The note's bytes, and its time of writing in `escrita`.
QByteArray Lee_la_nota(const Carpeta_abierta& provisional, QDateTime& escrita) {
  // The note's modification time stands for when the import began unpacking.
  struct stat datos {};
  const int archivo = Abre_archivo_comun(provisional, nota_del_desempaque, datos);
  if (archivo < 0) return {};
  escrita = QDateTime::fromSecsSinceEpoch(datos.st_mtim.tv_sec);
  QFile nota;
  // When the open fails QFile has not taken the descriptor, so it is closed here; when it
  // succeeds, AutoCloseHandle closes it with nota.
  if (!nota.open(archivo, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(archivo);
    return {};
  }
  // One byte past the longest valid note is read, so a longer note fails the pattern instead of
  // being cut down to a match.
  return nota.read(largo_maximo_de_la_nota + 1);
}

}  // namespace

int Anota_la_carpeta_desempaquetada(const Carpeta_abierta& provisional, const Carpeta_abierta& desempaquetada) {
  const Identidad_de_archivo identidad = desempaquetada.Identidad();
  // A folder on device 2049 with inode 131075 gives the note "2049 131075\n".
  const QByteArray nota = QByteArray::number(qulonglong(identidad.Dispositivo)) + ' ' +
                          QByteArray::number(qulonglong(identidad.Nodo)) + '\n';
  if (const int error = provisional.Crea_archivo(nota_del_desempaque, nota)) return error;
  // The folder goes on disk so that the note survives a crash; its error, or 0, is the result.
  return provisional.Asienta();
}

std::optional<Nota_del_desempaque> Lee_la_nota_del_desempaque(const Carpeta_abierta& provisional) {
  // Twenty digits can still exceed an unsigned 64-bit value; the conversion flags below refuse
  // such a note.
  static const QRegularExpression forma("^([0-9]{1,20}) ([0-9]{1,20})\n$");
  QDateTime escrita;
  const QRegularExpressionMatch leida = forma.match(QString::fromLatin1(Lee_la_nota(provisional, escrita)));
  if (!leida.hasMatch()) return std::nullopt;
  bool dispositivo_leido = false, nodo_leido = false;
  const Identidad_de_archivo identidad{dev_t(leida.captured(1).toULongLong(&dispositivo_leido)),
                                       ino_t(leida.captured(2).toULongLong(&nodo_leido))};
  if (!dispositivo_leido || !nodo_leido) return std::nullopt;
  return Nota_del_desempaque{identidad, escrita};
}

void Olvida_la_carpeta_desempaquetada(const Carpeta_abierta& provisional) {
  ::unlinkat(provisional.Descriptor(), nota_del_desempaque, 0);
  provisional.Asienta();
}

int Pon_el_resguardo(const Carpeta_abierta& padre, const Carpeta_abierta& provisional) {
  // A rename replaces whatever stands at the backup's name, a link too,
  // and never writes through it.
  if (::renameat(provisional.Descriptor(), nombre_del_resguardo, padre.Descriptor(), nombre_del_resguardo) != 0)
    return errno;
  // The parent goes on disk so that the rename survives a crash before the old folder is emptied.
  return padre.Asienta();
}

Restos_de_la_anterior Vacia_la_anterior(const Carpeta_abierta& provisional, const QString& anterior,
                                        const Carpeta_abierta& vieja, const Carpeta_abierta& datos,
                                        const Contenido_del_resguardo& resguardo) {
  Restos_de_la_anterior restos;
  for (const QString& nombre : vieja.Entradas()) {
    struct stat estado {};
    // An entry that cannot be stat'ed is left in the old folder and listed in neither list.
    if (vieja.Estado(nombre, estado) != 0) continue;
    if (!S_ISREG(estado.st_mode)) {
      // Moved without replacing: a name the new folder already has keeps the entry in the old one,
      // listed in Otros_restos.
      if (Renombra_sin_reemplazar(vieja, nombre, datos, nombre) != 0) restos.Otros_restos << nombre;
      continue;
    }
    // A plain file goes only when its bytes match the backup; a mismatch, or an unlink that fails,
    // keeps it, listed in Archivos_apartados.
    if (!Esta_en_el_resguardo(vieja, nombre, resguardo) ||
        ::unlinkat(vieja.Descriptor(), Nombre_de_sistema(nombre).constData(), 0) != 0)
      restos.Archivos_apartados << nombre;
  }
  // Both folders go on disk before Quita_si_es acts on the old folder's name, so the moves and
  // removals are recorded first.
  datos.Asienta();
  vieja.Asienta();
  Quita_si_es(provisional, anterior, vieja);
  return restos;
}

QString Saca_lo_anterior(const Carpeta_abierta& provisional, const QString& ruta_provisional, const QString& anterior,
                         const Carpeta_abierta& padre, const QString& carpeta_datos, const QDateTime& momento) {
  const QString nombre = Nombre_de_la_carpeta_de_datos(carpeta_datos) + QString::fromUtf8(datos_anteriores_del) +
                         momento.toString("yyyy-MM-dd HH.mm");
  // Tries the plain name, then "(2)" through "(99)"; a name taken (EEXIST or ENOTEMPTY) moves on,
  // and any other error stops at once.
  for (int vez = 1; vez < 100; ++vez) {
    const QString libre = vez == 1 ? nombre : QString("%1 (%2)").arg(nombre).arg(vez);
    const int error = Renombra_sin_reemplazar(provisional, anterior, padre, libre);
    if (error == 0) {
      padre.Asienta();
      provisional.Asienta();
      return Carpeta_padre_de_los_datos(carpeta_datos) + "/" + libre;
    }
    if (error != EEXIST && error != ENOTEMPTY) break;
  }
  // No free name, or a rename that failed: the folder stays in the staging folder, and that path
  // is returned.
  return ruta_provisional + anterior;
}

void Descarta_lo_desempaquetado(const Carpeta_abierta& provisional, const QString& nombre,
                                const Carpeta_abierta& desempaquetada) {
  ::fchmod(desempaquetada.Descriptor(), 0700);
  struct stat estado {};
  if (nombre != subcarpeta_descartada) {
    // The rename is made only while the name still holds this very folder; otherwise nothing is
    // removed.
    if (provisional.Estado(nombre, estado) != 0 || Identidad_de(estado) != desempaquetada.Identidad() ||
        ::renameat(provisional.Descriptor(), Nombre_de_sistema(nombre).constData(), provisional.Descriptor(),
                   subcarpeta_descartada) != 0)
      return;
    provisional.Asienta();
  }
  Borra_todo_dentro(desempaquetada);
  Quita_si_es(provisional, subcarpeta_descartada, desempaquetada);
}

QString Texto_de_lo_apartado(const QString& lugar, const QStringList& archivos, const QStringList& otros,
                             const QString& carpeta_datos) {
  const QString en = QDir::toNativeSeparators(lugar);
  const QString datos = QDir::toNativeSeparators(carpeta_datos);
  const auto lista = [](const QStringList& nombres) {
    QStringList lineas;
    // Each name on its own line, indented by four spaces.
    for (const QString& nombre : nombres) lineas << "    " + Nombre_en_una_linea(nombre);
    return lineas.join('\n');
  };
  QStringList parrafos;
  // One file takes the singular text and more take the plural; with none, no paragraph.
  if (archivos.size() == 1)
    parrafos << QString::fromUtf8(archivo_cambiado).arg(en, lista(archivos), datos);
  else if (!archivos.isEmpty())
    parrafos << QString::fromUtf8(archivos_cambiados).arg(en, lista(archivos), datos);
  if (otros.size() == 1)
    parrafos << QString::fromUtf8(otro_sin_pasar).arg(en, lista(otros), datos);
  else if (!otros.isEmpty())
    parrafos << QString::fromUtf8(otros_sin_pasar).arg(en, lista(otros), datos);
  // The paragraph asking to delete the folder always comes last, even when both lists are empty.
  parrafos << QString::fromUtf8(borre_la_carpeta).arg(en);
  return parrafos.join("\n\n");
}
