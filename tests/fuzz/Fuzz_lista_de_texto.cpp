// Any bytes as a text list: the encoding told by a byte-order mark, or
// named by the file's format, then written back the way it was read.
#include <cstddef>
#include <cstdint>

#include "Entrada_de_fuzzer.h"
#include "base/Excepciones.h"
#include "base/TStringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  static const QString ruta = Carpeta_de_fuzzer() + "/lineas.txt";
  static const QString copia = Carpeta_de_fuzzer() + "/copia.txt";
  Escribe_entrada(ruta, datos, largo);

  TStringList detectada;
  detectada.LoadFromFile(ruta);
  detectada.Guarda_sin_perdidas(copia);
  for (const TEncoding codificacion :
       {TEncoding::Ansi, TEncoding::UTF8, TEncoding::Unicode, TEncoding::BigEndianUnicode}) {
    TStringList lista;
    lista.LoadFromFile(ruta, codificacion);
    lista.SaveToFile(copia, codificacion);
  }
  return 0;
}
