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

class TStringList {
public:
  int Count() const;
  int Add(const QString& linea);

  // The byte-order mark decides the encoding; without one the file is
  // Windows-1252, and so is a file whose first characters only look like a
  // mark: what follows is not text in the encoding the mark names. Lines end
  // at CR LF, LF or CR; a final line break adds no empty line. The encoding
  // found is kept as Encoding. Throws Exception when the file cannot be
  // read. For files whose format names their encoding, the overload below.
  void LoadFromFile(const QString& ruta);
  // The file read in the given encoding; a byte-order mark of that encoding
  // is skipped. The encoding is kept as Encoding.
  void LoadFromFile(const QString& ruta, TEncoding codificacion);
  // Every line followed by CR LF, in the given encoding (with its mark
  // where it has one), written safely (see Escribe_archivo_seguro); the
  // encoding is kept as Encoding.
  void SaveToFile(const QString& ruta, TEncoding codificacion);
  // As SaveToFile in Encoding, except that a list in Windows-1252 holding
  // characters that code page lacks is written in UTF-8 with its mark, so
  // that nothing is lost. Returns the encoding written.
  TEncoding Guarda_sin_perdidas(const QString& ruta) const;

  TEncoding Encoding = TEncoding::Ansi;
  QStringList Strings;
};
