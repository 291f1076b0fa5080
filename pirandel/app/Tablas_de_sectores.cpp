#include "Tablas_de_sectores.h"

#include <initializer_list>
#include <vector>

#include "Materias_de_sector.h"
#include "Paginas_de_informe.h"
#include "base/Conversiones.h"
#include "informe/Texto_a_medida.h"
#include "textos/Textos.h"

namespace {

constexpr HPDF_REAL alto_de_fila = 20;
constexpr HPDF_REAL x_de_titulo = 90;
constexpr HPDF_REAL entre_secciones = 60;
// A text that goes on in a further line: how far below, and how many at most.
constexpr HPDF_REAL entre_renglones = 12;
constexpr int renglones_de_encabezado = 2;
constexpr int renglones_de_situacion = 3;
constexpr HPDF_REAL relleno = 2;  // from a cell's sides to its text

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

struct Borde {
  HPDF_REAL izquierda, derecha;
};
using Bordes = std::vector<Borde>;

struct Columna {
  int indice;  // in the grid
  Borde borde;
};

// The cell's rectangle from the frame's bottom to its top, and its text in
// one line, one ascent below 5 under the top, from 2 points inside its left
// edge: a text wider than the cell ends in "…" 2 points inside its right
// edge.
void Escribe_celda(Hoja_de_informe& hoja, Borde borde, const std::string& texto) {
  Marco_de_escritura& marco = hoja.marco;
  marco.left = borde.izquierda;
  marco.right = borde.derecha;
  hoja.Traza_rectangulo(borde.izquierda, marco.bottom, borde.derecha - borde.izquierda, marco.top - marco.bottom);
  const HPDF_REAL tamano = HPDF_Page_GetCurrentFontSize(hoja.pagina);
  const HPDF_REAL ascenso = HPDF_Font_GetBBox(hoja.fuente).top * tamano / 1000;
  hoja.Escribe_linea(borde.izquierda + relleno, marco.top - 5 - ascenso,
                     Recortado(Medida_de_texto(hoja.pagina), texto, borde.derecha - borde.izquierda - 2 * relleno));
}

void Escribe_celdas(Hoja_de_informe& hoja, const Bordes& bordes, const std::vector<std::string>& textos) {
  for (std::size_t i = 0; i < bordes.size(); ++i) Escribe_celda(hoja, bordes[i], textos[i]);
}

// A row below the cursor, on a new page when it would end below 60.
void Escribe_fila(Hoja_de_informe& hoja, const Bordes& bordes, const std::vector<std::string>& textos) {
  hoja.marco.top -= alto_de_fila;
  hoja.marco.bottom = hoja.marco.top - alto_de_fila;
  if (hoja.marco.bottom < 60) Nueva_pagina(hoja);
  Escribe_celdas(hoja, bordes, textos);
}

void Escribe_titulo(Hoja_de_informe& hoja, const char* titulo) {
  hoja.Pon_fuente("Helvetica-Bold", 10);
  hoja.Escribe_linea(x_de_titulo, hoja.marco.top, Ansi(titulo));
  hoja.Pon_fuente("Helvetica", 10);
}

// A section that follows another: 60 points lower, on a new page when its
// title would stand below 130.
void Abre_seccion(Hoja_de_informe& hoja, const char* titulo) {
  hoja.marco.top -= entre_secciones;
  if (hoja.marco.top < 130) Nueva_pagina(hoja);
  Escribe_titulo(hoja, titulo);
}

// The table under its title starts on a new page when its first row would
// end below 60.
void Prepara_tabla(Hoja_de_informe& hoja) {
  hoja.marco.bottom = hoja.marco.top - alto_de_fila;
  if (hoja.marco.bottom < 60) Nueva_pagina(hoja);
}

// Rows 0 to filas - 1 of the grid in the columns given; `texto` gives what a
// cell prints from its column and its grid text.
template <class Texto>
void Escribe_tabla(Hoja_de_informe& hoja, const Rejilla& rejilla, int filas, std::initializer_list<Columna> columnas,
                   Texto texto) {
  Bordes bordes;
  for (const Columna& c : columnas) bordes.push_back(c.borde);
  for (int fila = 0; fila < filas; ++fila) {
    std::vector<std::string> textos;
    for (const Columna& c : columnas)
      textos.push_back(Convierte_a_string(texto(c.indice, rejilla.Celda(fila, c.indice))));
    Escribe_fila(hoja, bordes, textos);
  }
}

QString Tal_cual(int, const QString& celda) { return celda; }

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
  const std::vector<std::string> encabezado = {"Materia", Ansi("Poder calorífico [kcal/kg]"), "Peso [kg]"};
  Marco_de_escritura& marco = hoja.marco;
  Escribe_titulo(hoja, "Materias");
  const Valores_calorificos valores = Lee_valores_calorificos();
  for (int sector = 1;; ++sector) {
    // The cursor moves also for the visit that ends the part.
    marco.top -= 30;
    if (marco.top < 130) Nueva_pagina(hoja);
    if (sector >= filas || rejilla.Celda(sector, 1).isEmpty()) return;

    const std::string titulo =
        "Sector " + std::to_string(sector) + "  \xAB" + Convierte_a_string(rejilla.Celda(sector, 1)) + "\xBB";
    marco.top = hoja.Escribe_renglones(
        90, marco.top, hoja.En_renglones(titulo, Margen_derecho - 90, renglones_de_encabezado), entre_renglones);
    marco.top -= alto_de_fila;
    marco.bottom = marco.top - alto_de_fila;
    if (marco.top < 40) Nueva_pagina(hoja);
    Escribe_celdas(hoja, bordes, encabezado);

    // A sector added but never calculated has no block of its own: it gets
    // its heading row only.
    std::vector<Materia_de_sector> materias;
    if (const QStringList* bloque = rejilla.Bloque(sector)) Carga_materias_de_sector(*bloque, valores, materias);
    for (const Materia_de_sector& m : materias) Escribe_fila(hoja, bordes, {m.Materia, m.Valor_calorifico, m.Peso});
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
  Abre_seccion(hoja, "Condiciones específicas de construcción y de extinción");
  Prepara_tabla(hoja);
  const Bordes bordes = {{90, 110}, {110, 270}, {270, 350}, {350, 450}};
  Escribe_fila(hoja, bordes, {Ansi("N°"), "Sector", Ansi("Construcción"), Ansi("Extinción")});
  for (int fila = 1; fila < filas; ++fila) {
    const auto i = static_cast<std::size_t>(fila);
    Escribe_fila(hoja, bordes,
                 {Convierte_a_string(rejilla.Celda(fila, 0)), Convierte_a_string(rejilla.Celda(fila, 1)),
                  c.construccion[i], c.extincion[i]});
  }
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
  marco.bottom = marco.top - alto_de_fila;
  if (marco.bottom < 60) Nueva_pagina(hoja);

  if (estudio.Incluye_materias) Escribe_materias(hoja, rejilla, filas);

  marco.bottom = marco.top - alto_de_fila;
  if (marco.bottom < 110) Nueva_pagina(hoja);
  Escribe_titulo(hoja, "Riesgo");
  Escribe_tabla(
      hoja, rejilla, filas, {{0, {90, 110}}, {1, {110, 270}}, {4, {270, 430}}},
      [](int columna, const QString& celda) { return columna == 4 ? celda + "  " + Nombre_de_riesgo(celda) : celda; });

  Abre_seccion(hoja, "Carga de fuego");
  Prepara_tabla(hoja);
  Escribe_tabla(hoja, rejilla, filas, {{0, {90, 110}}, {1, {110, 270}}, {2, {270, 350}}, {5, {350, 470}}}, Tal_cual);

  Abre_seccion(hoja, "Potencial extintor y resistencia al fuego");
  Prepara_tabla(hoja);
  Escribe_tabla(
      hoja, rejilla, filas, {{0, {90, 110}}, {1, {110, 270}}, {3, {270, 350}}, {6, {350, 450}}, {7, {450, 550}}},
      [](int, const QString& celda) { return celda == "Resistencia al F." ? QString("Resistencia al fuego") : celda; });

  if (!estudio.Condicion_situacion.isEmpty()) {
    Abre_seccion(hoja, "Condiciones específicas de situación");
    marco.top -= alto_de_fila;
    const std::vector<std::string> renglones =
        hoja.En_renglones(Convierte_a_string(estudio.Condicion_situacion), Margen_derecho - 90, renglones_de_situacion);
    // Its last line, not only its first, stands at 60 or higher.
    if (marco.top - entre_renglones * static_cast<HPDF_REAL>(renglones.size() - 1) < 60) Nueva_pagina(hoja);
    marco.top = hoja.Escribe_renglones(90, marco.top, renglones, entre_renglones);
  }

  Escribe_condiciones(hoja, rejilla, filas);
}
