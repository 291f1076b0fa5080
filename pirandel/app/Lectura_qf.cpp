#include <QFileInfo>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "Archivo_qf.h"
#include "Bloque_de_sector.h"
#include "Formato_qf.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "base/TStringList.h"

// Tags count only at the start of a line, where every version of the program
// writes them: a comment or a name that mentions "<empresa>" or "<2>" stays
// text.

namespace {

// The value after the tag, cut to its widest; nothing when the line does
// not start with the tag.
std::optional<QString> Valor(const QString& linea, const char* etiqueta, qsizetype maximo) {
  const QLatin1StringView tag(etiqueta);
  if (!linea.startsWith(tag)) return std::nullopt;
  return linea.mid(tag.size(), maximo);
}

// The header lines count wherever they stand; the last one of each wins.
bool Lee_caratula(const QString& linea, Proyecto_leido& leido) {
  for (const Campo_de_caratula& campo : Campos_de_caratula) {
    if (const auto valor = Valor(linea, campo.Etiqueta, campo.Maximo)) {
      leido.Estudio.*campo.Valor = *valor;
      return true;
    }
  }
  if (const auto valor = Valor(linea, Etiqueta_incluye_materias, Maximo_incluye_materias)) {
    leido.Estudio.Incluye_materias = *valor == "1";
    return true;
  }
  if (const auto valor = Valor(linea, Etiqueta_imagen, Maximo_imagen)) {
    leido.Imagen = *valor;
    return true;
  }
  return false;
}

bool Lee_final(const QString& linea, Proyecto_leido& leido) {
  // A "|" takes three characters of the line: the comment is cut, not the
  // line, so that one written whole comes back whole.
  if (const auto valor = Valor(linea, Etiqueta_conclusion, -1)) {
    leido.Estudio.Comentario = Recorta_conclusion(Decodifica_conclusion(*valor), Maximo_conclusion);
    return true;
  }
  if (const auto valor = Valor(linea, Etiqueta_condicion_situacion, Maximo_condicion_situacion)) {
    leido.Estudio.Condicion_situacion = *valor;
    return true;
  }
  return false;
}

// The run of sector lines "<1>", "<2>", ... from the line at `primera`; a
// gap in the numbers ends it. Sector k goes to grid row k, the grid growing
// as it needs. Returns the first line after the run.
qsizetype Lee_sectores(const QStringList& lineas, qsizetype primera, std::vector<Fila_de_sector>& sectores) {
  qsizetype i = primera;
  for (int numero = 1; i < lineas.size() && lineas[i].startsWith(Etiqueta_de_sector(numero)); ++numero, ++i) {
    if (sectores.size() < static_cast<std::size_t>(numero)) sectores.resize(numero);
    Carga_linea_de_sector(lineas[i], sectores[numero - 1]);
  }
  return i;
}

// The sector a block says it belongs to on its "<sector>" line, when that
// holds a number above zero.
std::optional<int> Sector_del_bloque(const QStringList& bloque) {
  const QLatin1StringView etiqueta(Etiqueta_sector_de_bloque);
  if (bloque.size() < 2 || !bloque[1].startsWith(etiqueta)) return std::nullopt;
  bool es_numero = false;
  const int sector = bloque[1].mid(etiqueta.size()).toInt(&es_numero);
  if (!es_numero || sector < 1) return std::nullopt;
  return sector;
}

// Every line from `primera` on belongs to a block; a line that is the
// separator, no more, starts the next one. Each block goes back to the
// sector its "<sector>" line names, whatever blocks are missing before it.
// A block without such a number, or naming a sector another block already
// has, takes the lowest number still free, which for files that never
// lack a block is its place in the file. Every block then says on its
// "<sector>" line the sector it went to: the sector dialog finds it there,
// and a save and a reopening keep it with that sector.
std::map<int, QStringList> Lee_bloques(const QStringList& lineas, qsizetype primera) {
  std::vector<QStringList> bloques;
  for (qsizetype i = primera; i < lineas.size(); ++i) {
    if (i == primera || lineas[i] == QLatin1StringView(Separador_de_bloque)) bloques.emplace_back();
    bloques.back() << lineas[i];
  }

  std::map<int, QStringList> por_sector;
  std::vector<QStringList*> sin_sector;
  for (QStringList& bloque : bloques) {
    const std::optional<int> sector = Sector_del_bloque(bloque);
    if (sector && !por_sector.contains(*sector))
      por_sector.emplace(*sector, std::move(bloque));
    else
      sin_sector.push_back(&bloque);
  }
  int libre = 1;
  for (QStringList* bloque : sin_sector) {
    while (por_sector.contains(libre)) ++libre;
    por_sector.emplace(libre, std::move(*bloque));
  }
  for (auto& [sector, bloque] : por_sector) Numera_bloque_de_sector(bloque, sector);
  return por_sector;
}

Proyecto_leido Lee_lineas(const QStringList& lineas) {
  Proyecto_leido leido;
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    if (Lee_caratula(lineas[i], leido)) continue;
    // The line that ends a run of sectors can still be the comment, the
    // situation or the first block, but no header line.
    if (lineas[i].startsWith(Etiqueta_de_sector(1))) {
      i = Lee_sectores(lineas, i, leido.Estudio.Sectores);
      if (i == lineas.size()) break;
    }
    if (Lee_final(lineas[i], leido)) continue;
    if (lineas[i].startsWith(QLatin1StringView(Separador_de_bloque))) {
      leido.Estudio.Bloques_de_sector = Lee_bloques(lineas, i);
      break;
    }
  }
  return leido;
}

}  // namespace

Proyecto_leido Lee_archivo_qf(const QString& ruta) {
  if (!Existe_archivo(ruta)) throw Exception(QString("No existe el archivo de proyecto \"%1\".").arg(ruta));
  TStringList archivo;
  archivo.LoadFromFile(ruta);
  Proyecto_leido leido = Lee_lineas(archivo.Strings);
  leido.Estudio.Codificacion = archivo.Encoding;
  return leido;
}

QString Resuelve_imagen(const QString& imagen, const QString& ruta_proyecto) {
  if (imagen.isEmpty()) return {};
  if (Existe_archivo(imagen)) return imagen;
  // A study written on Windows separates folders with "\".
  const QString nombre = imagen.mid(std::max(imagen.lastIndexOf('/'), imagen.lastIndexOf('\\')) + 1);
  const QString junto_al_proyecto = QFileInfo(ruta_proyecto).path() + "/" + nombre;
  return Existe_archivo(junto_al_proyecto) ? junto_al_proyecto : QString();
}

QString Nombre_de_proyecto(const QString& ruta) { return QFileInfo(ruta).completeBaseName(); }
