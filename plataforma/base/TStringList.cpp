#include "base/TStringList.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "base/Carpetas.h"
#include "base/Codificacion.h"
#include "base/Excepciones.h"

namespace {

const QByteArray marca_utf8("\xEF\xBB\xBF", 3);
const QByteArray marca_utf16_le("\xFF\xFE", 2);
const QByteArray marca_utf16_be("\xFE\xFF", 2);

QByteArray Marca_de(TEncoding codificacion) {
  switch (codificacion) {
    case TEncoding::UTF8:
      return marca_utf8;
    case TEncoding::Unicode:
      return marca_utf16_le;
    case TEncoding::BigEndianUnicode:
      return marca_utf16_be;
    case TEncoding::Ansi:
      break;
  }
  return {};
}

// The Unicode forms only; Ansi goes through the Windows-1252 table.
QStringConverter::Encoding Conversor_de(TEncoding codificacion) {
  switch (codificacion) {
    case TEncoding::Unicode:
      return QStringConverter::Utf16LE;
    case TEncoding::BigEndianUnicode:
      return QStringConverter::Utf16BE;
    case TEncoding::UTF8:
    case TEncoding::Ansi:
      break;
  }
  return QStringConverter::Utf8;
}

// The mark has been taken off already: a second one is part of the text.
QString Decodifica(const QByteArray& bytes, TEncoding codificacion) {
  if (codificacion == TEncoding::Ansi) return Desde_1252(bytes);
  QStringDecoder decodificador(Conversor_de(codificacion), QStringConverter::Flag::ConvertInitialBom);
  return decodificador.decode(bytes);
}

QByteArray Codifica(const QString& texto, TEncoding codificacion) {
  if (codificacion == TEncoding::Ansi) return A_1252(texto);
  QStringEncoder codificador(Conversor_de(codificacion));
  return Marca_de(codificacion) + QByteArray(codificador.encode(texto));
}

QStringList Divide_en_lineas(const QString& texto) {
  QStringList lineas;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto[i] != QChar('\r') && texto[i] != QChar('\n')) continue;
    lineas.append(texto.mid(inicio, i - inicio));
    if (texto[i] == QChar('\r') && i + 1 < texto.size() && texto[i + 1] == QChar('\n')) ++i;
    inicio = i + 1;
  }
  if (inicio < texto.size()) lineas.append(texto.mid(inicio));
  return lineas;
}

[[noreturn]] void Falla_lectura(const QFile& archivo) {
  throw Exception(QString("No se pudo leer el archivo \"%1\": %2").arg(archivo.fileName(), archivo.errorString()));
}

QByteArray Lee_archivo(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) Falla_lectura(archivo);
  const QByteArray bytes = archivo.readAll();
  if (archivo.error() != QFileDevice::NoError) Falla_lectura(archivo);
  return bytes;
}

// The mark of the encoding, when the bytes start with it, is no text.
QStringList Lineas_de(const QByteArray& bytes, TEncoding codificacion) {
  const QByteArray marca = Marca_de(codificacion);
  return Divide_en_lineas(Decodifica(bytes.startsWith(marca) ? bytes.mid(marca.size()) : bytes, codificacion));
}

// Whether the bytes after a mark are text in the encoding it names. A
// Windows-1252 text can begin with the very bytes of a mark ("ÿþ", "þÿ",
// "ï»¿"); what follows then gives it away: UTF-8 text never breaks the
// rules of its byte sequences, which accented Windows-1252 letters do, and
// UTF-16 text has a zero byte in every line break and every plain letter,
// which Windows-1252 text never holds. Only a mark with nothing after it
// stays a guess, and counts as a mark.
bool Sigue_la_marca(const QByteArray& resto, TEncoding codificacion) {
  if (resto.isEmpty()) return true;
  if (codificacion == TEncoding::UTF8) return resto.isValidUtf8();
  return resto.size() % 2 == 0 && resto.contains('\0');
}

// The encoding a mark at the start of the bytes names, when what follows
// bears it out; Windows-1252 otherwise.
TEncoding Codificacion_de(const QByteArray& bytes) {
  for (const TEncoding codificacion : {TEncoding::Unicode, TEncoding::BigEndianUnicode, TEncoding::UTF8}) {
    const QByteArray marca = Marca_de(codificacion);
    if (bytes.startsWith(marca) && Sigue_la_marca(bytes.mid(marca.size()), codificacion)) return codificacion;
  }
  return TEncoding::Ansi;
}

void Comprueba_indice(qsizetype indice, qsizetype limite) {
  if (indice < 0 || indice > limite)
    throw Exception(QString("Índice de lista fuera de los límites (%1)").arg(indice));
}

}  // namespace

int TStringList::Count() const { return static_cast<int>(Strings.size()); }

const QString& TStringList::operator[](int indice) const {
  Comprueba_indice(indice, Strings.size() - 1);
  return Strings[indice];
}

QString& TStringList::operator[](int indice) {
  Comprueba_indice(indice, Strings.size() - 1);
  return Strings[indice];
}

int TStringList::Add(const QString& linea) {
  Strings.append(linea);
  return Count() - 1;
}

void TStringList::Insert(int indice, const QString& linea) {
  Comprueba_indice(indice, Strings.size());
  Strings.insert(indice, linea);
}

void TStringList::Delete(int indice) {
  Comprueba_indice(indice, Strings.size() - 1);
  Strings.removeAt(indice);
}

void TStringList::Clear() { Strings.clear(); }

int TStringList::IndexOf(const QString& linea) const { return static_cast<int>(Strings.indexOf(linea)); }

QString TStringList::Text() const {
  QString texto;
  for (const QString& linea : Strings) texto += linea + "\r\n";
  return texto;
}

void TStringList::LoadFromFile(const QString& ruta) {
  const QByteArray bytes = Lee_archivo(ruta);
  const TEncoding codificacion = Codificacion_de(bytes);
  Strings = Lineas_de(bytes, codificacion);
  Encoding = codificacion;
}

void TStringList::LoadFromFile(const QString& ruta, TEncoding codificacion) {
  Strings = Lineas_de(Lee_archivo(ruta), codificacion);
  Encoding = codificacion;
}

void TStringList::SaveToFile(const QString& ruta) const { Escribe_archivo_seguro(ruta, Codifica(Text(), Encoding)); }

void TStringList::SaveToFile(const QString& ruta, TEncoding codificacion) {
  Escribe_archivo_seguro(ruta, Codifica(Text(), codificacion));
  Encoding = codificacion;
}
