#pragma once
// The export and the import of the data folder (the folder of
// "orvanta.sqlite") run through the archiver, without widgets: the
// launcher's commands run them on a worker thread, ask for the files and
// show the boxes. Both reach every folder they work in through
// descriptors, never again by a path that someone could swap between a
// check and its use; the archiver reaches them the same way
// (Ruta_heredada).
//
// What they share: their boxes' captions and common texts, the archiver
// run as one of their steps, and how a step refuses.
#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "base/Fallas_de_disco.h"
#include "datos/Archivador.h"
#include "pasos/Avance.h"
#include "pasos/Fallo_de_sincronizacion.h"

inline constexpr const char* base_de_datos = "orvanta.sqlite";
inline constexpr const char* exportar = "Exportar";
inline constexpr const char* importar = "Importar";
inline constexpr const char* sin_cambios = "\nLos datos no se han modificado.";

QString Texto(const char* texto);
QString Texto(const std::string& texto);
// Bytes as a box writes them, in MB with one decimal: 1.834,6; "menos de
// 0,1" for some bytes that would show as none.
QString Megabytes(qint64 bytes);
// What stands at a name, by its mode, in the user's words: "un archivo",
// "un enlace", "una carpeta", "una tubería"...
QString Que_es(mode_t modo);
// A path as a box names it: on one line, with the system's separators.
QString Ruta_en_una_linea(const QString& ruta);

// Stops the command, with nothing changed, when the user asked to.
void Mira_si_cancelan(const Avance& avance);

// Runs the archiver for a step, its percentage told as it goes; it reaches
// the folders `carpetas` by Ruta_heredada. Throws Sincronizacion_cancelada
// when the user stops it.
Resultado_del_archivador Archivador_del_paso(const QStringList& argumentos, Avance& avance,
                                             const std::vector<int>& carpetas = {});

// An archiver that did not start, in the command's words: that "7za" is
// missing, or Sutelo's start-error box naming it; `final` follows the text.
void Si_no_arranco(const Resultado_del_archivador& resultado, const char* titulo, const QString& final = {});

// The export's working folders in the temporary folder are named so.
inline constexpr const char* prefijo_de_trabajo = "Daduvorez_u_Zezorer-";

// Ends the command with one box, captioned for it, that says why.
[[noreturn]] void Rechaza(const QString& texto, const char* titulo = importar);

// What a command did not do, in its box's words: "No se ha exportado nada:
// " or "Los datos no se importan: ", the clause, ".", the advice on a line
// of its own, and for the import, that the data are as they were.
QString En_palabras_del_comando(const char* titulo, const QString& clausula, const QString& consejo = {});

// Where a command writes, for a disk that fails on the way: its caption,
// the folder whose free space a full disk is told with, what the command
// needs there (0 where it cannot tell), and the archive an import takes.
struct Disco_del_comando {
  const char* Titulo = importar;
  QString Carpeta;
  qint64 Necesario = 0;
  QString Archivo = {};
};

// The import's refusal of the archive the user chose (`archivo`, a path),
// for what it is or holds: "El archivo elegido, "…", no se puede
// importar: ", the clause, ".", the advice on a line of its own, and that
// the data are as they were.
QString Rechazo_del_archivo_elegido(const QString& archivo, const QString& clausula, const QString& consejo);

// The import's box of a disk without room for the archive: what it needs
// beside the data folder, what is free there now, and to free some.
[[noreturn]] void Falta_espacio(const Disco_del_comando& disco);


// A disk that failed while the command was `al` doing what, as a clause:
// full (ENOSPC, EDQUOT), with the free space of the command's folder and
// what it needs there when it can tell, or as Texto_de_error_de_disco
// tells it, naming the command's folder.
QString Clausula_del_disco(const Disco_del_comando& disco, const QString& al, int error);
// A disk that failed, told by `clausula`, in the box of the command
// `titulo`: what was not done, what the user can do about the disk there
// (Consejo_de_disco) and that the data are as they were, also for the
// export; `detalle` says more, when there is more.
QString Texto_del_disco_fallido(const char* titulo, const QString& clausula, int error, Lugar_del_disco lugar,
                                const QString& detalle = {});
// The command `titulo` could not do what `clausula` says of the path
// `ruta` ("%1") for the system's reason `error` ("%2"), in its box's words:
// a disk that failed or filled as Texto_del_disco_fallido tells it, any
// other reason with `consejo`.
QString Texto_del_fallo(const char* titulo, const char* clausula, const QString& ruta, int error,
                        const QString& consejo);
// Ends the command so; the import's full disk says what it needs, when it
// can tell (Falta_espacio).
[[noreturn]] void Falla_el_disco(const Disco_del_comando& disco, const QString& al, int error,
                                 const QString& detalle = {});

struct Fallo_de_copia;

// A data file that could not be copied, `al` doing what: a disk that
// failed is told as such, named by the data folder when it failed a read;
// otherwise the file, by its path in the data folder (`carpeta_datos`),
// and why: it could not be read (`motivo`, or the system's reason when
// empty), or its copy could not be written in the working folder
// `trabajo`.
[[noreturn]] void Falla_la_copia(const Disco_del_comando& disco, const QString& al, const Fallo_de_copia& fallo,
                                 const QString& carpeta_datos, const QString& trabajo, const QString& motivo = {});

// An archiver that met a disk that failed: told as such, what it said
// naming the file; otherwise nothing.
void Si_fallo_el_disco(const Resultado_del_archivador& resultado, const Disco_del_comando& disco, const QString& al);
