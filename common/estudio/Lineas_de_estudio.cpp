#include "estudio/Lineas_de_estudio.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "estudio/Bloques_de_sector.h"
#include "textos/Textos.h"

namespace {

// Appends a field to the sector line (see Linea_de_sector).
void Agrega_campo(QString& linea, QStringView valor, bool es_el_ultimo) {
  qsizetype tramo = 0;  // where the run of characters that stay begins
  for (qsizetype i = 0; i < valor.size(); ++i) {
    const QChar caracter = valor[i];
    if (caracter != '\r' && caracter != '\n' && (caracter != '|' || es_el_ultimo)) continue;
    linea += valor.sliced(tramo, i - tramo);
    linea += caracter == '|' ? QChar(u'¦') : QChar(' ');
    if (caracter == '\r' && i + 1 < valor.size() && valor[i + 1] == '\n') ++i;
    tramo = i + 1;
  }
  linea += valor.sliced(tramo);
}

// The run of sector lines "<1>", "<2>", ... from the line at `primera`; a
// gap in the numbers ends it. Returns the first line after the run.
qsizetype Lee_sectores(const QStringList& lineas, qsizetype primera, const Lector_de_estudio& lector) {
  qsizetype i = primera;
  for (int numero = 1; i < lineas.size() && lineas[i].startsWith(Etiqueta_de_sector(numero)); ++numero, ++i)
    lector.Sector(numero, lineas[i]);
  return i;
}

// The sector a block says it belongs to on its "<sector>" line, when that
// holds a number above zero.
std::optional<int> Sector_del_bloque(const QStringList& bloque) {
  if (bloque.size() < 2) return std::nullopt;
  const auto valor = Valor_de_etiqueta(bloque[1], Etiqueta_sector_de_bloque);
  if (!valor) return std::nullopt;
  bool es_numero = false;
  const int sector = valor->toInt(&es_numero);
  if (!es_numero || sector < 1) return std::nullopt;
  return sector;
}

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

// Goes through the lines (see Lee_archivo_de_estudio); nothing when not
// one of them is a line the program takes.
std::optional<std::map<int, QStringList>> Lee_lineas(const QStringList& lineas, const Lector_de_estudio& lector) {
  bool tomada = false;
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    if (lector.Cabecera(lineas[i])) {
      tomada = true;
      continue;
    }
    // The line that ends a run of sectors can still be a closing line or
    // the first block, but no header line.
    if (lineas[i].startsWith(Etiqueta_de_sector(1))) {
      tomada = true;
      i = Lee_sectores(lineas, i, lector);
      if (i == lineas.size()) break;
    }
    if (lector.Final(lineas[i])) {
      tomada = true;
      continue;
    }
    if (lineas[i].startsWith(QLatin1StringView(Separador_de_bloque))) return Lee_bloques(lineas, i);
  }
  if (!tomada) return std::nullopt;
  return std::map<int, QStringList>();
}

// What is at a path that holds no file, as the user is told.
QString Que_hay(mode_t modo) {
  if (S_ISDIR(modo)) return "una carpeta";
  if (S_ISFIFO(modo)) return QString::fromUtf8("una tubería con nombre (FIFO)");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "un dispositivo";
  return "un socket";  // the only kind left
}

// A project file is a file: anything else at the path is told as what it
// is, without opening it.
void Comprueba_que_es_archivo(const QString& ruta) {
  struct stat datos {};
  if (::stat(QFile::encodeName(ruta).constData(), &datos) != 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR)
      throw Exception(QString("No existe el archivo de proyecto \"%1\".").arg(ruta));
    throw Exception(QString("No se pudo leer el archivo de proyecto \"%1\": %2").arg(ruta, Texto_de_error(error)));
  }
  if (!S_ISREG(datos.st_mode))
    throw Exception(QString("\"%1\" es %2, no un archivo de proyecto.").arg(ruta, Que_hay(datos.st_mode)));
}

}  // namespace

std::optional<QString> Valor_de_etiqueta(const QString& linea, const char* etiqueta, qsizetype maximo) {
  const QLatin1StringView tag(etiqueta);
  if (!linea.startsWith(tag)) return std::nullopt;
  return linea.mid(tag.size(), maximo);
}

QString Linea_etiquetada(const char* etiqueta, const QString& valor) { return etiqueta + En_una_linea(valor); }

QString Etiqueta_de_sector(int numero) { return "<" + QString::number(numero) + ">"; }

QString Linea_de_sector(QStringView numero, std::initializer_list<QStringView> campos) {
  // Built in place, as every save writes one per sector.
  qsizetype largo = numero.size() + qsizetype(campos.size()) + 2;
  for (QStringView campo : campos) largo += campo.size();
  QString linea;
  linea.reserve(largo);
  linea += '<';
  Agrega_campo(linea, numero, true);
  linea += '>';
  qsizetype quedan = qsizetype(campos.size());
  for (QStringView campo : campos) {
    Agrega_campo(linea, campo, --quedan == 0);
    if (quedan > 0) linea += '|';
  }
  return linea;
}

Campos_de_sector::Campos_de_sector(const QString& linea) {
  const qsizetype cierre = linea.indexOf('>');
  numero_ = QStringView(linea).mid(1, cierre - 1);
  resto_ = QStringView(linea).mid(cierre + 1);
}

QString Campos_de_sector::Numero() const { return numero_.toString(); }

bool Campos_de_sector::Toma(QString& celda) {
  const qsizetype barra = resto_.indexOf('|');
  if (barra < 0) return false;
  celda = resto_.left(barra).toString();
  resto_ = resto_.mid(barra + 1);
  return true;
}

QStringList Lineas_de_bloques(const std::map<int, QStringList>& bloques) {
  QStringList lineas;
  // By key, so that each block follows the one of the sector before it and
  // a sector without a block leaves no hole.
  for (const auto& [sector, bloque] : bloques) lineas << bloque;
  return lineas;
}

Archivo_de_estudio Lee_archivo_de_estudio(const QString& ruta, const char* programa, const Lector_de_estudio& lector) {
  Comprueba_que_es_archivo(ruta);
  TStringList archivo;
  archivo.LoadFromFile(ruta);
  std::optional<std::map<int, QStringList>> bloques = Lee_lineas(archivo.Strings, lector);
  if (!bloques)
    throw Exception(QString("El archivo \"%1\" no es un archivo de proyecto de %2.").arg(ruta, programa));
  return {std::move(*bloques), archivo.Encoding};
}

void Guarda_archivo_de_estudio(const QStringList& lineas, TEncoding codificacion, const QString& ruta) {
  TStringList archivo;
  archivo.Strings = lineas;
  archivo.Encoding = codificacion;
  archivo.Guarda_sin_perdidas(ruta);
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
