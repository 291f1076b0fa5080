#include "base/TStringList.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

#include "base/Carpetas.h"
#include "base/Codificacion.h"
#include "base/Errores_del_sistema.h"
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

qsizetype Largo_de_texto(const QStringList& lineas) {
  qsizetype largo = 0;
  for (const QString& linea : lineas) largo += linea.size() + 2;
  return largo;
}

// Whole files go through these on every save: each fills a buffer of its
// final size in one pass.
QString Texto_de(const QStringList& lineas) {
  QString texto(Largo_de_texto(lineas), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (const QString& linea : lineas) {
    destino = std::copy(linea.cbegin(), linea.cend(), destino);
    *destino++ = u'\r';
    *destino++ = u'\n';
  }
  return texto;
}

// Every line followed by CR LF, in the encoding, with its mark where it has
// one; Windows-1252 straight from the lines. `completo`, when given, tells
// whether the encoding held every character.
QByteArray Bytes_de(const QStringList& lineas, TEncoding codificacion, bool* completo = nullptr) {
  if (codificacion == TEncoding::Ansi) {
    QByteArray bytes(Largo_de_texto(lineas), Qt::Uninitialized);
    char* destino = bytes.data();
    bool cabe = true;
    for (const QString& linea : lineas) {
      destino = Escribe_1252(linea, destino, cabe);
      *destino++ = '\r';
      *destino++ = '\n';
    }
    bytes.truncate(destino - bytes.constData());
    if (completo) *completo = cabe;
    return bytes;
  }
  if (completo) *completo = true;
  QStringEncoder codificador(Conversor_de(codificacion));
  return Marca_de(codificacion) + QByteArray(codificador.encode(Texto_de(lineas)));
}

QStringList Divide_en_lineas(QStringView texto) {
  QStringList lineas;
  qsizetype inicio = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const char16_t unidad = texto[i].unicode();
    if (unidad != u'\r' && unidad != u'\n') continue;
    lineas.append(texto.sliced(inicio, i - inicio).toString());
    if (unidad == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
    inicio = i + 1;
  }
  if (inicio < texto.size()) lineas.append(texto.sliced(inicio).toString());
  return lineas;
}

[[noreturn]] void Falla_lectura(const QFile& archivo) {
  throw Exception(QString("No se pudo leer el archivo \"%1\": %2")
                      .arg(archivo.fileName(), Motivo_en_castellano(archivo.errorString())));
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

}  // namespace

int TStringList::Count() const { return static_cast<int>(Strings.size()); }

int TStringList::Add(const QString& linea) {
  Strings.append(linea);
  return Count() - 1;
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

TEncoding TStringList::Guarda_sin_perdidas(const QString& ruta) const {
  bool completo = false;
  QByteArray bytes = Bytes_de(Strings, Encoding, &completo);
  TEncoding codificacion = Encoding;
  if (!completo) {
    codificacion = TEncoding::UTF8;
    bytes = Bytes_de(Strings, codificacion);
  }
  Escribe_archivo_seguro(ruta, bytes);
  return codificacion;
}

void TStringList::SaveToFile(const QString& ruta, TEncoding codificacion) {
  Escribe_archivo_seguro(ruta, Bytes_de(Strings, codificacion));
  Encoding = codificacion;
}
