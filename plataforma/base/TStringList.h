#pragma once
// Text lines with load and save of text files, the way the programs' files
// are read and written.
#include <QString>
#include <QStringList>

enum class TEncoding {
  Ansi,             // Windows-1252, no byte-order mark
  UTF8,             // written with the byte-order mark
  Unicode,          // UTF-16 little-endian with its mark
  BigEndianUnicode  // UTF-16 big-endian with its mark
};

// An index out of range raises Exception.
class TStringList {
public:
  int Count() const;
  const QString& operator[](int indice) const;
  QString& operator[](int indice);
  int Add(const QString& linea);
  void Insert(int indice, const QString& linea);
  void Delete(int indice);
  void Clear();
  int IndexOf(const QString& linea) const;  // exact match, -1 when absent
  QString Text() const;                     // every line followed by CR LF

  // The byte-order mark decides the encoding; without one the file is
  // Windows-1252, and so is a file whose first characters only look like a
  // mark: what follows is not text in the encoding the mark names. Lines end
  // at CR LF, LF or CR; a final line break adds no empty line. The encoding
  // found is kept for SaveToFile. Throws Exception when the file cannot be
  // read. For files whose format names their encoding, the overload below.
  void LoadFromFile(const QString& ruta);
  // The file read in the given encoding; a byte-order mark of that encoding
  // is skipped. The encoding is kept for SaveToFile.
  void LoadFromFile(const QString& ruta, TEncoding codificacion);
  // Every line followed by CR LF, in Encoding (with its mark where it has
  // one), written safely (see Escribe_archivo_seguro).
  void SaveToFile(const QString& ruta) const;
  // Writes in the given encoding and keeps it for the next save.
  void SaveToFile(const QString& ruta, TEncoding codificacion);
  // As SaveToFile, except that a list in Windows-1252 holding characters
  // that code page lacks is written in UTF-8 with its mark, so that nothing
  // is lost. Returns the encoding written.
  TEncoding Guarda_sin_perdidas(const QString& ruta) const;

  TEncoding Encoding = TEncoding::Ansi;
  QStringList Strings;
};
