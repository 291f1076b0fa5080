#include "imagen/Texto_de_metarchivo.h"

#include <QStringDecoder>

namespace {

// The code page of each character set of Windows, by the names Qt knows.
const char* Pagina_de_codigos(quint8 juego_de_caracteres) {
  switch (juego_de_caracteres) {
    case 77: return "macintosh";
    case 128: return "windows-932";  // Shift JIS
    case 129: return "windows-949";  // Hangul
    case 134: return "windows-936";  // GB 2312
    case 136: return "windows-950";  // Big5
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    // The OEM code page of the Spanish-speaking Windows the studies are
    // drawn on.
    case 255: return "IBM850";
    default: return "windows-1252";
  }
}

}  // namespace

QString Texto_de_metarchivo(QByteArrayView bytes, quint8 juego_de_caracteres) {
  QStringDecoder decodificador(Pagina_de_codigos(juego_de_caracteres));
  return decodificador(bytes);
}
