/*
 * Keeps a note in the provisional folder that names the unpacked folder by device and inode, reads
 * the note back strictly and deletes it. Anota_la_carpeta_desempaquetada writes the note and then
 * calls Asienta. Carpeta_desempaquetada gives nullopt for a note that is absent, unreadable or
 * badly formed. Olvida_la_carpeta_desempaquetada removes it. Alongside this, the backup is renamed
 * from the provisional folder into the parent, and the previous data folder is emptied into the
 * data folder.
 */
#include "Final_de_importacion.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <cerrno>

#include "Carpeta_de_trabajo.h"
#include "datos/Lugares_de_importacion.h"

namespace {

// "dispositivo nodo" and a line feed, in decimal.
constexpr qsizetype largo_maximo_de_la_nota = 48;

// Reads one byte more than the longest note, so an overlong note keeps enough text to fail the
// anchored pattern.
QByteArray Lee_la_nota(const Carpeta_abierta& provisional) {
  struct stat datos {};
  const int archivo = Abre_archivo_comun(provisional, nota_del_desempaque, datos);
  if (archivo < 0) return {};
  QFile nota;
  // On failure the descriptor is closed by hand. On success AutoCloseHandle hands it to QFile,
  // which closes it.
  if (!nota.open(archivo, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(archivo);
    return {};
  }
  return nota.read(largo_maximo_de_la_nota + 1);
}

}  // namespace

// Device 2049 with inode 131074 gives the note "2049 131074\n". The first nonzero error, from
// writing or from Asienta, is returned.
int Anota_la_carpeta_desempaquetada(const Carpeta_abierta& provisional, const Carpeta_abierta& desempaquetada) {
  const Identidad_de_archivo identidad = desempaquetada.Identidad();
  const QByteArray nota = QByteArray::number(qulonglong(identidad.Dispositivo)) + ' ' +
                          QByteArray::number(qulonglong(identidad.Nodo)) + '\n';
  if (const int error = provisional.Crea_archivo(nota_del_desempaque, nota)) return error;
  return provisional.Asienta();
}

std::optional<Identidad_de_archivo> Carpeta_desempaquetada(const Carpeta_abierta& provisional) {
  // Twenty digits can exceed the unsigned 64-bit range: 99999999999999999999 matches the pattern
  // but fails toULongLong, which is why both flags are checked.
  static const QRegularExpression forma("^([0-9]{1,20}) ([0-9]{1,20})\n$");
  const QRegularExpressionMatch leida = forma.match(QString::fromLatin1(Lee_la_nota(provisional)));
  if (!leida.hasMatch()) return std::nullopt;
  bool dispositivo_leido = false, nodo_leido = false;
  const Identidad_de_archivo identidad{dev_t(leida.captured(1).toULongLong(&dispositivo_leido)),
                                       ino_t(leida.captured(2).toULongLong(&nodo_leido))};
  if (!dispositivo_leido || !nodo_leido) return std::nullopt;
  return identidad;
}

// Neither the unlinkat result nor the Asienta result is returned.
void Olvida_la_carpeta_desempaquetada(const Carpeta_abierta& provisional) {
  ::unlinkat(provisional.Descriptor(), nota_del_desempaque, 0);
  provisional.Asienta();
}

int Pon_el_resguardo(const Carpeta_abierta& padre, const Carpeta_abierta& provisional) {
  // A rename replaces whatever stands at the backup's name, a link too,
  // and never writes through it.
  if (::renameat(provisional.Descriptor(), nombre_del_resguardo, padre.Descriptor(), nombre_del_resguardo) != 0)
    return errno;
  return padre.Asienta();
}

// Entries whose stat fails are skipped. Other non-regular entries are moved into `datos` under the
// same name without replacing anything. Regular files are deleted only when Esta_en_el_resguardo
// holds them. Whatever could not be moved or deleted is reported under ruta_provisional + anterior
// + "/" + name.
Restos_de_la_anterior Vacia_la_anterior(const Carpeta_abierta& provisional, const QString& ruta_provisional,
                                        const QString& anterior, const Carpeta_abierta& vieja,
                                        const Carpeta_abierta& datos, const Contenido_del_resguardo& resguardo) {
  Restos_de_la_anterior restos;
  const QString en = ruta_provisional + anterior + "/";
  for (const QString& nombre : vieja.Entradas()) {
    struct stat estado {};
    if (vieja.Estado(nombre, estado) != 0) continue;
    if (!S_ISREG(estado.st_mode)) {
      if (Renombra_sin_reemplazar(vieja, nombre, datos, nombre) != 0) restos.Otros_restos << en + nombre;
      continue;
    }
    if (!Esta_en_el_resguardo(vieja, nombre, resguardo) ||
        ::unlinkat(vieja.Descriptor(), Nombre_de_sistema(nombre).constData(), 0) != 0)
      restos.Archivos_apartados << en + nombre;
  }
  // Both folders are synced before Quita_si_es removes `vieja`.
  datos.Asienta();
  vieja.Asienta();
  Quita_si_es(provisional, anterior, vieja);
  return restos;
}
