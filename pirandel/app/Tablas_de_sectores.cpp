#include "Tablas_de_sectores.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Filas_de_tabla.h"
#include "Materias_de_sector.h"
#include "Paginas_de_informe.h"
#include "base/Conversiones.h"
#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL x_de_titulo = 90;
constexpr HPDF_REAL entre_secciones = 60;
// The most lines the sector's heading of its materials and the situation
// condition may take, Entre_renglones apart.
constexpr int renglones_de_encabezado = 2;
constexpr int renglones_de_situacion = 3;
// The lowest a table row may end, and the lowest a materials table's
// heading row may end.
constexpr HPDF_REAL pie_de_fila = 60;
constexpr HPDF_REAL pie_de_encabezado = 20;
// Every table's column of sector names, which gives the others the room
// their words need.
constexpr std::size_t columna_de_nombres = 1;

// The sector grid as the report reads it: row 0 is the heading row, row r
// the study's sector r; a cell beyond the rows is empty.
class Rejilla {
public:
  explicit Rejilla(const Proyecto& estudio) : estudio_(estudio) {}

  QString Celda(int fila, int columna) const {
    if (fila == 0) return QString::fromUtf8(Titulos_de_columna[columna]);
    const auto indice = static_cast<std::size_t>(fila - 1);
    return indice < estudio_.Sectores.size() ? estudio_.Sectores[indice][static_cast<std::size_t>(columna)] : QString();
  }

  // The rows up to the first without a number; the heading row counts.
  int Filas_usadas() const {
    int fila = 1;
    while (!Celda(fila, 0).isEmpty()) ++fila;
    return fila;
  }

  // The sector's block, when there is one and it is that sector's.
  const QStringList* Bloque(int sector) const {
    const auto bloque = estudio_.Bloques_de_sector.find(sector);
    if (bloque == estudio_.Bloques_de_sector.end()) return nullptr;
    const QString propio = "<sector>" + QString::number(sector);
    return bloque->second.contains(propio) ? &bloque->second : nullptr;
  }

private:
  const Proyecto& estudio_;
};

struct Columna {
  int indice;  // in the grid
  Borde borde;
};

// A table's rows, the first one its heading row, in columns with room for
// every word of the page's current font.
struct Tabla {
  Bordes bordes;
  std::vector<Textos_de_fila> filas;
};

Tabla A_medida(const Hoja_de_informe& hoja, const Bordes& bordes, std::size_t nombres,
               std::vector<Textos_de_fila> filas) {
  Bordes a_medida = Columnas_a_medida(hoja, bordes, nombres, filas);
  return {std::move(a_medida), std::move(filas)};
}

// How much taller than rows of one line the table's heading row and its
// first row will be.
HPDF_REAL Mas_alto_al_empezar(const Hoja_de_informe& hoja, const Tabla& tabla) {
  HPDF_REAL mas = 0;
  for (std::size_t i = 0; i < std::min<std::size_t>(tabla.filas.size(), 2); ++i)
    mas += Alto_de_textos(hoja, tabla.bordes, tabla.filas[i]) - Alto_de_fila;
  return mas;
}

// Before a title at the frame's top, followed by its table's heading row
// and first row: a new page when the three would not stand whole above the
// page's foot. Over a heading row and a first row of one line, a title of
// one line stands at 130 or higher; `mas_alto` is how much taller the
// three will be. When no page could hold them (a row taller than a page)
// they begin here, as long as rows of one line would.
void Pagina_para_titulo(Hoja_de_informe& hoja, HPDF_REAL mas_alto) {
  constexpr HPDF_REAL sobre_filas_de_una_linea = 130;
  const HPDF_REAL necesario = sobre_filas_de_una_linea + mas_alto;
  const bool caben_aqui = hoja.marco.top >= necesario;
  const bool caben_en_una_pagina = Arriba_de_pagina >= necesario;
  if (!caben_aqui && (caben_en_una_pagina || hoja.marco.top < sobre_filas_de_una_linea)) Nueva_pagina(hoja);
}

void Escribe_titulo(Hoja_de_informe& hoja, const char* titulo) {
  hoja.Pon_fuente("Helvetica-Bold", 10);
  hoja.Escribe_linea(x_de_titulo, hoja.marco.top, Ansi(titulo));
  hoja.Pon_fuente("Helvetica", 10);
}

// The title at the frame's top and its table under it; the title goes to a
// new page together with the table's heading row and first row.
void Escribe_tabla_con_titulo(Hoja_de_informe& hoja, const char* titulo, const Tabla& tabla) {
  Pagina_para_titulo(hoja, Mas_alto_al_empezar(hoja, tabla));
  Escribe_titulo(hoja, titulo);
  hoja.marco.bottom = hoja.marco.top - Alto_de_fila;
  for (const Textos_de_fila& fila : tabla.filas) Escribe_fila(hoja, tabla.bordes, fila, pie_de_fila);
}

// A section that follows another: its title 60 points lower.
void Escribe_seccion(Hoja_de_informe& hoja, const char* titulo, const Tabla& tabla) {
  hoja.marco.top -= entre_secciones;
  Escribe_tabla_con_titulo(hoja, titulo, tabla);
}

// Rows 0 to filas - 1 of the grid in the columns given; `texto` gives what a
// cell prints from its column and its grid text.
template <class Texto>
Tabla Tabla_de_rejilla(const Hoja_de_informe& hoja, const Rejilla& rejilla, int filas,
                       std::initializer_list<Columna> columnas, Texto texto) {
  Bordes bordes;
  for (const Columna& c : columnas) bordes.push_back(c.borde);
  std::vector<Textos_de_fila> textos(static_cast<std::size_t>(filas));
  for (int fila = 0; fila < filas; ++fila)
    for (const Columna& c : columnas)
      textos[static_cast<std::size_t>(fila)].push_back(
          Convierte_a_string(texto(c.indice, rejilla.Celda(fila, c.indice))));
  return A_medida(hoja, bordes, columna_de_nombres, std::move(textos));
}

QString Tal_cual(int, const QString& celda) { return celda; }

// The potentials' cell: each class's potential ("1 A", "A determinar") is
// kept whole on one line, and only the " - " between the two may break.
QString Potenciales_enteros(const QString& celda) {
  QStringList potenciales = celda.split(" - ");
  for (QString& potencial : potenciales) potencial.replace(' ', Blanco_que_no_parte);
  return potenciales.join(" - ");
}

QString Nombre_de_riesgo(const QString& codigo) {
  static const char* const nombres[] = {"Explosivo",        "Inflamable",    "Muy combustible", "Combustible",
                                        "Poco combustible", "Incombustible", "Refractario"};
  if (codigo == "NP") return "No permitido";
  for (int i = 1; i <= 7; ++i)
    if (codigo == QString::number(i)) return nombres[i - 1];
  return {};
}

void Escribe_materias(Hoja_de_informe& hoja, const Rejilla& rejilla, int filas) {
  const Bordes bordes = {{90, 290}, {290, 420}, {420, 480}};
  const Textos_de_fila encabezado = {"Materia", Ansi("Poder calorífico [kcal/kg]"), "Peso [kg]"};
  constexpr std::size_t columna_de_materias = 0;
  Marco_de_escritura& marco = hoja.marco;
  Escribe_titulo(hoja, "Materias");
  const Valores_calorificos valores = Lee_valores_calorificos();
  for (int sector = 1;; ++sector) {
    marco.top -= 30;
    // The cursor moves, and may begin a page, also for the visit that ends
    // the part.
    if (sector >= filas || rejilla.Celda(sector, 1).isEmpty()) {
      Pagina_para_titulo(hoja, 0);
      return;
    }

    const std::string sector_y_nombre =
        "Sector " + std::to_string(sector) + "  \xAB" + Convierte_a_string(rejilla.Celda(sector, 1)) + "\xBB";
    const std::vector<std::string> titulo =
        hoja.En_renglones(sector_y_nombre, Margen_derecho - 90, renglones_de_encabezado);
    // A sector added but never calculated has no block of its own: it gets
    // its heading row only.
    std::vector<Materia_de_sector> materias;
    if (const QStringList* bloque = rejilla.Bloque(sector)) Carga_materias_de_sector(*bloque, valores, materias);
    std::vector<Textos_de_fila> textos = {encabezado};
    for (const Materia_de_sector& m : materias) textos.push_back({m.Materia, m.Valor_calorifico, m.Peso});
    const Tabla tabla = A_medida(hoja, bordes, columna_de_materias, std::move(textos));

    Pagina_para_titulo(hoja,
                       Entre_renglones * static_cast<HPDF_REAL>(titulo.size() - 1) + Mas_alto_al_empezar(hoja, tabla));
    marco.top = hoja.Escribe_renglones(90, marco.top, titulo, Entre_renglones);
    marco.bottom = marco.top - Alto_de_fila;
    Escribe_fila(hoja, tabla.bordes, tabla.filas.front(), pie_de_encabezado);
    for (std::size_t i = 1; i < tabla.filas.size(); ++i) Escribe_fila(hoja, tabla.bordes, tabla.filas[i], pie_de_fila);
    marco.top -= 30;
  }
}

// The construction and extinction codes of each sector row, from column 8
// ("construction~extinction"); none when no row has any.
struct Condiciones_de_sectores {
  std::vector<std::string> construccion, extincion;
  bool alguna = false;
};

Condiciones_de_sectores Lee_condiciones(const Rejilla& rejilla, int filas) {
  Condiciones_de_sectores c{std::vector<std::string>(static_cast<std::size_t>(filas)),
                            std::vector<std::string>(static_cast<std::size_t>(filas))};
  for (int fila = 1; fila < filas; ++fila) {
    const QString texto = rejilla.Celda(fila, 8);
    const QString limpio = Trim(texto);
    if (!limpio.isEmpty() && limpio != "~") c.alguna = true;
    std::vector<std::string> partes;
    Divide_texto(Convierte_a_string(texto), partes, "~", false);
    c.construccion[static_cast<std::size_t>(fila)] = partes.front();
    // More than one "~" is no pair of codes: the extinction cell stays empty.
    if (partes.size() == 2) c.extincion[static_cast<std::size_t>(fila)] = partes[1];
  }
  return c;
}

void Escribe_condiciones(Hoja_de_informe& hoja, const Rejilla& rejilla, int filas) {
  const Condiciones_de_sectores c = Lee_condiciones(rejilla, filas);
  if (!c.alguna) return;
  std::vector<Textos_de_fila> textos = {{Ansi("N°"), "Sector", Ansi("Construcción"), Ansi("Extinción")}};
  for (int fila = 1; fila < filas; ++fila) {
    const auto i = static_cast<std::size_t>(fila);
    textos.push_back({Convierte_a_string(rejilla.Celda(fila, 0)), Convierte_a_string(rejilla.Celda(fila, 1)),
                      c.construccion[i], c.extincion[i]});
  }
  Escribe_seccion(
      hoja, "Condiciones específicas de construcción y de extinción",
      A_medida(hoja, {{90, 110}, {110, 270}, {270, 350}, {350, 450}}, columna_de_nombres, std::move(textos)));
}

}  // namespace

void Escribe_sectores(Hoja_de_informe& hoja, const Proyecto& estudio, int y) {
  Marco_de_escritura& marco = hoja.marco;
  const Rejilla rejilla(estudio);
  const int filas = rejilla.Filas_usadas();

  hoja.Pon_fuente("Helvetica-Bold", 12);
  marco.top = static_cast<HPDF_REAL>(y) - entre_secciones;
  hoja.Escribe_linea(70, marco.top, "Sectores de Incendio");
  marco.top -= 30;
  marco.bottom = marco.top - Alto_de_fila;
  if (marco.bottom < pie_de_fila) Nueva_pagina(hoja);
  // Every table is measured before its title is written, in its cells'
  // font.
  hoja.Pon_fuente("Helvetica", 10);

  if (estudio.Incluye_materias) Escribe_materias(hoja, rejilla, filas);

  Escribe_tabla_con_titulo(hoja, "Riesgo",
                           Tabla_de_rejilla(hoja, rejilla, filas, {{0, {90, 110}}, {1, {110, 270}}, {4, {270, 430}}},
                                            [](int columna, const QString& celda) {
                                              return columna == 4 ? celda + "  " + Nombre_de_riesgo(celda) : celda;
                                            }));

  Escribe_seccion(hoja, "Carga de fuego",
                  Tabla_de_rejilla(hoja, rejilla, filas,
                                   {{0, {90, 110}}, {1, {110, 270}}, {2, {270, 350}}, {5, {350, 470}}}, Tal_cual));

  Escribe_seccion(hoja, "Potencial extintor y resistencia al fuego",
                  Tabla_de_rejilla(hoja, rejilla, filas,
                                   {{0, {90, 110}}, {1, {110, 270}}, {3, {270, 350}}, {6, {350, 450}}, {7, {450, 550}}},
                                   [](int columna, const QString& celda) {
                                     if (celda == "Resistencia al F.") return QString("Resistencia al fuego");
                                     return columna == 6 ? Potenciales_enteros(celda) : celda;
                                   }));

  if (!estudio.Condicion_situacion.isEmpty()) {
    marco.top -= entre_secciones;
    Pagina_para_titulo(hoja, 0);
    Escribe_titulo(hoja, "Condiciones específicas de situación");
    marco.top -= Alto_de_fila;
    const std::vector<std::string> renglones =
        hoja.En_renglones(Convierte_a_string(estudio.Condicion_situacion), Margen_derecho - 90, renglones_de_situacion);
    // Its last line, not only its first, stands at 60 or higher.
    if (marco.top - Entre_renglones * static_cast<HPDF_REAL>(renglones.size() - 1) < 60) Nueva_pagina(hoja);
    marco.top = hoja.Escribe_renglones(90, marco.top, renglones, Entre_renglones);
  }

  Escribe_condiciones(hoja, rejilla, filas);
}
