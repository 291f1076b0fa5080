/*
 * Byte-string helpers: QString to Windows-1252, splitting at delimiter bytes, and replacing line
 * breaks.
 */
#include "textos/Textos.h"

#include "base/Codificacion.h"

std::string Convierte_a_string(const QString& texto) {
  // The buffer starts at one byte per QString unit and is cut to the end pointer that Escribe_1252
  // returns.
  std::string bytes(static_cast<std::size_t>(texto.size()), '\0');
  bool completo = true;
  bytes.resize(static_cast<std::size_t>(Escribe_1252(texto, bytes.data(), completo) - bytes.data()));
  return bytes;
}

void Divide_texto(const std::string& texto, std::vector<std::string>& piezas, const std::string& delimitadores,
                  bool omitir_vacios) {
  const auto agrega = [&](std::string pieza) {
    if (!(pieza.empty() && omitir_vacios)) piezas.push_back(std::move(pieza));
  };
  std::size_t inicio = 0;
  for (auto fin = texto.find_first_of(delimitadores); fin != std::string::npos;
       fin = texto.find_first_of(delimitadores, inicio)) {
    agrega(texto.substr(inicio, fin - inicio));
    // Example: "a,,b" with "," gives "a", "", "b", or only "a" and "b" when omitir_vacios is set.
    inicio = fin + 1;
  }
  agrega(texto.substr(inicio));
}

QString Cambia_saltos_de_linea(const QString& texto, const QString& por) {
  QString cambiado = texto;
  // CR LF is replaced first, so it becomes one replacement and not two.
  cambiado.replace("\r\n", por);
  cambiado.replace('\r', por);
  cambiado.replace('\n', por);
  return cambiado;
}

QString En_una_linea(const QString& valor) { return Cambia_saltos_de_linea(valor, " "); }
