#pragma once
// The outside archiver "7za", found on PATH as any program is. It is given
// its arguments as a list (no shell reads them), nothing on its standard
// input (a password prompt ends at once instead of waiting), and a UTF-8
// locale, the encoding of every path the suite hands it, in which it packs,
// unpacks and lists a name that is not UTF-8 as the bytes it is; it is
// waited for, and only its exit code 0 counts as success.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class Carpeta_abierta;

struct Resultado_del_archivador {
  int Error_de_arranque = 0;  // the system's reason (errno) when it could not start
  int Codigo = -1;            // its exit code, when it ended by itself
  int Senal = 0;              // the signal that ended it, if one did
  bool Cancelado = false;     // stopped because the caller asked
  QByteArray Salida;          // its standard output
  QByteArray Errores;         // its error output

  bool Exito() const { return Error_de_arranque == 0 && Senal == 0 && Codigo == 0; }
  // The system's reason (errno) that the archiver gave for stopping, 0 when
  // it gave none.
  int Error_del_sistema() const;
  // It stopped because the disk, or the user's quota on it, is full.
  bool Disco_lleno() const;
  // The system's reason (errno) when the disk itself failed it
  // (Es_error_de_disco), 0 otherwise. It starts with the default action for
  // every signal: a file grown past the process's size limit kills it with
  // SIGXFSZ, which counts as EFBIG.
  int Error_de_disco() const;
  // In the user's words: that "7za" is not installed, the system's reason
  // it did not start, or how it ended followed by what it said on its
  // error output, the system's reason in the suite's words.
  QString Descripcion() const;
};

// What a caller follows of a long run. Both are looked at on the calling
// thread while the archiver runs.
struct Vigilancia_del_archivador {
  // The percentage the archiver shows, for arguments that ask for it
  // ("-bsp1").
  std::function<void(int porcentaje)> Al_avanzar;
  // When it turns true the archiver is killed and the result is Cancelado.
  const std::atomic<bool>* Cancelar = nullptr;
};

// Runs "7za" with the arguments until it ends. The archiver reaches the
// folders `carpetas` (descriptors) by Ruta_heredada(0), (1)...; its error
// output names them by their paths (Con_rutas_a_la_vista).
Resultado_del_archivador Ejecuta_archivador(const QStringList& argumentos,
                                            const Vigilancia_del_archivador& vigilancia = {},
                                            const std::vector<int>& carpetas = {});

// One entry of an archive's listing ("l -slt").
struct Entrada_del_comprimido {
  // As the archive names it, "/" between folders; a name that is not UTF-8
  // keeps its bytes (Nombres_de_archivo.h).
  QString Ruta;
  qint64 Tamanio = -1;
  // The CRC-32 of its bytes, when the archive gives one (an empty file has
  // none).
  std::optional<quint32> Crc;
  bool Carpeta = false;
  // Neither a folder nor a plain file: a link, a device, a pipe...
  bool Especial = false;
};
std::vector<Entrada_del_comprimido> Entradas_listadas(const QByteArray& listado);
// The files that a listing names, with their sizes in bytes; folders are
// left out.
std::map<QString, qint64> Archivos_listados(const QByteArray& listado);

// What an unpacking into a folder of its own gave is exactly the files the
// listing named, with their sizes: each a plain file with no other name
// (never a link, a folder or a hard link to a file elsewhere), and nothing
// else beside them. Not yet on disk: the caller syncs what it keeps.
bool Desempaque_fiel(const Carpeta_abierta& carpeta, const std::map<QString, qint64>& listados);
