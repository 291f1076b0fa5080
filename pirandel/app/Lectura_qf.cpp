#include "Archivo_qf.h"
#include "Formato_qf.h"

namespace {

bool Lee_caratula(const QString& linea, Proyecto_leido& leido) {
  if (Lee_linea_de_cliente(linea, Campos_de_caratula, leido.Estudio.Cliente)) return true;
  if (const auto valor = Valor_de_etiqueta(linea, Etiqueta_incluye_materias, Maximo_incluye_materias)) {
    leido.Estudio.Incluye_materias = *valor == "1";
    return true;
  }
  if (const auto valor = Valor_de_etiqueta(linea, Etiqueta_imagen, Maximo_imagen)) {
    leido.Imagen = *valor;
    return true;
  }
  return false;
}

bool Lee_final(const QString& linea, Proyecto_leido& leido) {
  // A "|" takes three characters of the line: the comment is cut, not the
  // line, so that one written whole comes back whole.
  if (const auto valor = Valor_de_etiqueta(linea, Etiqueta_conclusion)) {
    leido.Estudio.Comentario = Recorta_conclusion(Decodifica_conclusion(*valor), Maximo_conclusion);
    return true;
  }
  if (const auto valor = Valor_de_etiqueta(linea, Etiqueta_condicion_situacion, Maximo_condicion_situacion)) {
    leido.Estudio.Condicion_situacion = *valor;
    return true;
  }
  return false;
}

}  // namespace

Proyecto_leido Lee_archivo_qf(const QString& ruta) {
  Proyecto_leido leido;
  std::vector<Fila_de_sector>& sectores = leido.Estudio.Sectores;
  Archivo_de_estudio archivo = Lee_archivo_de_estudio(
      ruta, "Pirandel",
      {[&](const QString& linea) { return Lee_caratula(linea, leido); },
       // Sector k goes to grid row k, the grid growing as it needs.
       [&](int numero, const QString& linea) {
         if (sectores.size() < static_cast<std::size_t>(numero)) sectores.resize(numero);
         Carga_linea_de_sector(linea, sectores[numero - 1]);
       },
       [&](const QString& linea) { return Lee_final(linea, leido); }});
  leido.Estudio.Bloques_de_sector = std::move(archivo.Bloques);
  leido.Estudio.Codificacion = archivo.Codificacion;
  return leido;
}
