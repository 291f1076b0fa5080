/*
 * Turns a Proyecto_me into the tagged lines of its "*.me" file and back. Writing emits client,
 * picture, sector, comment and block lines in that order. Reading hands each line to the
 * client-and-picture, sector and comment callbacks given to Lee_archivo_de_estudio, then takes the
 * blocks and encoding it found.
 */
#include "Archivo_me.h"

#include "estudio/Cabecera_de_cliente.h"
#include "estudio/Conclusion.h"
#include "estudio/Lineas_de_estudio.h"

namespace {

constexpr char etiqueta_imagen[] = "<imagen>";
constexpr char etiqueta_conclusion[] = "<conclusion>";

QString Linea_de_sector(const Fila_de_sector_me& fila) {
  // The row's first cell is the number; the other five are the fields written after it.
  return Linea_de_sector(fila[0], {fila[1], fila[2], fila[3], fila[4], fila[5]});
}

// The fields in order, each only when a "|" ends it; everything after the
// fourth "|" is the actual width.
void Carga_linea_de_sector(const QString& linea, Fila_de_sector_me& fila) {
  Campos_de_sector campos(linea);
  fila[0] = campos.Numero();
  // For "<1>Salón de ventas|2|1,55|2|1,80" the name, 2, 1,55 and 2 fill columns 1 to 4 and "1,80"
  // goes to column 5; a line with fewer "|" returns early, leaving the later columns untouched.
  for (int columna = 1; columna <= 4; ++columna)
    if (!campos.Toma(fila[columna])) return;
  fila[5] = campos.Resto();
}

}  // namespace

QStringList Lineas_de_archivo_me(const Proyecto_me& estudio) {
  QStringList lineas = Lineas_de_cliente(estudio.Cliente);
  lineas << Linea_etiquetada(etiqueta_imagen, estudio.Ruta_imagen);
  for (const Fila_de_sector_me& fila : estudio.Sectores)
    if (!fila[0].isEmpty()) lineas << Linea_de_sector(fila);
  lineas << etiqueta_conclusion + Codifica_conclusion(estudio.Comentario);
  lineas << Lineas_de_bloques(estudio.Bloques_de_sector);
  return lineas;
}

void Guarda_archivo_me(const Proyecto_me& estudio, const QString& ruta) {
  Guarda_archivo_de_estudio(Lineas_de_archivo_me(estudio), estudio.Codificacion, ruta);
}

Proyecto_me_leido Lee_archivo_me(const QString& ruta) {
  // Built once and shared by every read.
  static const Campos_de_cliente campos = Campos_de_cliente_con(Ancho_de_cuit_me);
  Proyecto_me_leido leido;
  Proyecto_me& estudio = leido.Estudio;
  Archivo_de_estudio archivo = Lee_archivo_de_estudio(
      ruta, "Evacor",
      {[&](const QString& linea) {
         if (Lee_linea_de_cliente(linea, campos, estudio.Cliente)) return true;
         const auto imagen = Valor_de_etiqueta(linea, etiqueta_imagen, Maximo_imagen_me);
         // The picture goes to Imagen, not to the study, so the window can resolve it.
         if (imagen) leido.Imagen = *imagen;
         return imagen.has_value();
       },
       // Sector k goes to grid row k, the grid growing as it needs.
       [&](int numero, const QString& linea) {
         // Sector 3 read into an empty grid resizes it to three rows, rows 1 and 2 staying empty;
         // the grid never shrinks, and a repeated number loads into the same row again.
         if (estudio.Sectores.size() < static_cast<std::size_t>(numero)) estudio.Sectores.resize(numero);
         Carga_linea_de_sector(linea, estudio.Sectores[numero - 1]);
       },
       [&](const QString& linea) {
         const auto comentario = Valor_de_etiqueta(linea, etiqueta_conclusion);
         if (comentario) estudio.Comentario = Decodifica_conclusion(*comentario);
         return comentario.has_value();
       }});
  estudio.Bloques_de_sector = std::move(archivo.Bloques);
  estudio.Codificacion = archivo.Codificacion;
  return leido;
}
