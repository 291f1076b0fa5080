#pragma once
// What the project files of both programs share. Each value stands on a
// line of its own right after its tag; the client header comes first (see
// Cabecera_de_cliente.h), then the program's own header lines, the run of
// sector lines "<1>...", "<2>...", ... (one per sector, its fields joined
// by "|"), the comment and the program's closing lines, and last every
// sector's block, each beginning with the separator line and its
// "<sector>" line (see Bloques_de_sector.h).
//
// Tags count only at the start of a line, where every version of the
// programs writes them: a comment or a name that mentions "<empresa>" or
// "<2>" stays text.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include "base/TStringList.h"

// The value after the tag, at most `maximo` characters of it (-1: all);
// nothing when the line does not begin with the tag.
std::optional<QString> Valor_de_etiqueta(const QString& linea, const char* etiqueta, qsizetype maximo = -1);

// The tag and the value, each line break inside the value as a blank: a
// value is one line, and a line of its own could be taken for a tag.
QString Linea_etiquetada(const char* etiqueta, const QString& valor);

// "<n>", the start of the line of sector n.
QString Etiqueta_de_sector(int numero);

// "<" + number + ">" and the fields joined by "|", each line break inside a
// field as a blank. A "|" inside a field would move every later field to
// another column when the line is read: it becomes the broken bar, which
// looks the same and every encoding of the file holds. The last field
// needs none of this: it takes the rest of the line.
QString Linea_de_sector(QStringView numero, std::initializer_list<QStringView> campos);

// The fields of a sector line, read one after the other as the programs
// always have: a field counts only when a "|" ends it, and the last one
// takes the rest of the line.
class Campos_de_sector {
public:
  // The line must outlive the reader.
  explicit Campos_de_sector(const QString& linea);
  // The text between the line's first "<" and its first ">".
  QString Numero() const;
  // The field up to the next "|", reading on after it; false, leaving the
  // cell as it was, when no "|" is left.
  bool Toma(QString& celda);
  // What is left after the fields taken.
  QString Resto() const { return resto_.toString(); }

private:
  QStringView numero_;
  QStringView resto_;
};

// How a program takes the lines of its file that are not sectors or blocks.
struct Lector_de_estudio {
  // A header line: true when it took it. Header lines count wherever they
  // stand before the blocks; the last one of each tag wins.
  std::function<bool(const QString& linea)> Cabecera;
  // Sector line `numero` of the run.
  std::function<void(int numero, const QString& linea)> Sector;
  // A line that may also end the run of sectors (the comment and what
  // follows it): true when it took it.
  std::function<bool(const QString& linea)> Final;
};

// The blocks by sector number and the encoding of a project file.
struct Archivo_de_estudio {
  std::map<int, QStringList> Bloques;
  TEncoding Codificacion = TEncoding::Ansi;
};

// Reads the project file at the path, going through its lines as the
// programs always have, and gives back the blocks by sector number. The
// run of sectors starts at a line "<1>" and ends at the first line that
// does not carry the next number. From the first line that begins with the
// separator on, every line belongs to a block; a line that is the separator
// and no more starts the next one.
// Each block goes back to the sector its "<sector>" line names, whatever
// blocks are missing before it. A block without such a number, or naming a
// sector another block already has, takes the lowest number still free,
// which for files that never lack a block is its place in the file. Every
// block then says on its "<sector>" line the sector it went to: the sector
// dialog finds it there, and a save and a reopening keep it with that
// sector.
// Throws Exception with the path when there is no file; when what is there
// is no file (a folder, a FIFO, a device), told as what it is and never
// opened, since reading a FIFO or a device would wait for ever; when it
// cannot be read; and when none of its lines is one the program takes (no
// header line, no sector, no closing line, no block): then it is no project
// file of `programa`, whose name the message gives.
Archivo_de_estudio Lee_archivo_de_estudio(const QString& ruta, const char* programa, const Lector_de_estudio& lector);

// The lines of every block in sector order; a block without lines (a
// dialog cancelled the first time it opened) has nothing to write.
QStringList Lineas_de_bloques(const std::map<int, QStringList>& bloques);

// Writes the lines to the path, CR LF after every line, in the encoding; in
// Windows-1252 holding characters that code page lacks, as UTF-8 with its
// mark instead, so nothing typed is lost. The file at the path keeps its
// old content until the new one is completely written. Throws Exception
// with the path when it cannot be written.
void Guarda_archivo_de_estudio(const QStringList& lineas, TEncoding codificacion, const QString& ruta);

// Where the study's picture is: the path written in the file when a file is
// there, else the file of that name in the project's folder (for a study
// moved with its picture, also from Windows), else empty.
QString Resuelve_imagen(const QString& imagen, const QString& ruta_proyecto);

// The name the window shows for a project file: no folder, no extension.
QString Nombre_de_proyecto(const QString& ruta);
