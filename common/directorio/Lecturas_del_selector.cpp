/*
 * Produces the rows of the company chooser: company names, addresses and contacts. Each text is
 * cut to largo_a_la_vista, because only its beginning is read. Each query selects a row's id and
 * the typeof of every text column; Lee_con_comienzos is then given that table and those columns to
 * read the beginnings.
 */
#include "directorio/Lecturas_del_selector.h"

#include "datos/Comienzos_de_textos.h"
#include "directorio/Datos_de_empresa.h"
#include "textos/Textos.h"

namespace {

// The rows of one company's table, each with the beginnings of its texts.
std::vector<Fila_con_comienzos> De_la_empresa(Velsqlite& base, const char* tabla,
                                              const std::vector<const char*>& columnas, const QString& id) {
  std::string sql = "SELECT id";
  // For the columns calle and ciudad this builds "SELECT id, typeof(calle), typeof(ciudad) FROM
  // domicilios WHERE entidad = ?;".
  for (const char* columna : columnas) sql += std::string(", typeof(") + columna + ")";
  sql += std::string(" FROM ") + tabla + " WHERE entidad = ?;";
  return Lee_con_comienzos(base, sql, {Convierte_a_string(id)}, tabla, columnas, largo_a_la_vista);
}

}  // namespace

std::vector<Empresa_del_selector> Empresas_del_selector(Velsqlite& base, const std::optional<QString>& buscado) {
  std::vector<Empresa_del_selector> empresas;
  const std::string sql =
      std::string("SELECT id, typeof(nombre) FROM entidades") + (buscado ? " WHERE contiene(nombre, ?);" : ";");
  const std::vector<std::string> valores =
      buscado ? std::vector<std::string>{Convierte_a_string(*buscado)} : std::vector<std::string>{};
  for (const Fila_con_comienzos& fila :
       Lee_con_comienzos(base, sql, valores, "entidades", {"nombre"}, largo_a_la_vista))
    empresas.push_back({QString::number(fila.id), A_la_vista(fila.comienzos[0])});
  return empresas;
}

QStringList Domicilios_del_selector(Velsqlite& base, const QString& id) {
  QStringList domicilios;
  for (const Fila_con_comienzos& fila :
       De_la_empresa(base, "domicilios", {"calle", "ciudad", "codigopostal", "provincia", "pais"}, id)) {
    const auto parte = [&](int i) { return A_la_vista(fila.comienzos[i]); };
    QString domicilio = parte(0) + " \n" + parte(1) + " (" + parte(2) + ") " + " - " + parte(3) + " - " + parte(4);
    // With an empty postal code and province, "Calle 1 \nCiudad ()  -  - Pais" first loses "() "
    // and then "  -  -", leaving "Calle 1 \nCiudad Pais".
    domicilio.replace("() ", "");
    domicilio.replace("  -  -", "");
    domicilios << domicilio;
  }
  return domicilios;
}

QStringList Personas_del_selector(Velsqlite& base, const QString& id) {
  QStringList personas;
  for (const Fila_con_comienzos& fila : De_la_empresa(base, "personas", {"nombre", "apellido"}, id))
    personas << A_la_vista(fila.comienzos[0]) + " " + A_la_vista(fila.comienzos[1]) + " ";
  return personas;
}
