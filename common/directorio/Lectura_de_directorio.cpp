/*
 * Reads one company's stored row, its contacts or its addresses whole, converting each column from
 * Windows-1252 with Desde_1252. All three go through Filas_de_empresa, which binds the id and
 * takes the rows the connection left in base.Filas. Contacts and addresses come back ordered by
 * their own id.
 */
#include <string>

#include "directorio/Directorio.h"
#include "base/Codificacion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

// The rows of a query on one company; none for an id that is no positive
// integer, without asking the database.
std::vector<std::vector<std::string>> Filas_de_empresa(Velsqlite& base, const char* sql, const QString& id) {
  bool es_numero = false;
  // Rejects "0", negative numbers and text such as "abc" (toLongLong gives 0 and clears
  // es_numero), so no query runs for a new or malformed id.
  if (id.toLongLong(&es_numero) <= 0 || !es_numero) return {};
  base.Ejecuta(sql, {Convierte_a_string(id)});
  return std::move(base.Filas);
}

}  // namespace

std::optional<DatosEmpresa> Empresa_de(Velsqlite& base, const QString& id) {
  const std::vector<std::vector<std::string>> filas =
      Filas_de_empresa(base, "SELECT id, nombre, CUIT, rol FROM Entidades WHERE id = ?;", id);
  // An empty result, from a rejected id too, means no such company.
  if (filas.empty()) return std::nullopt;
  const std::vector<std::string>& fila = filas.front();
  DatosEmpresa empresa;
  empresa.id = Desde_1252(fila[0]);
  empresa.nombre = Desde_1252(fila[1]);
  empresa.CUIT = Desde_1252(fila[2]);
  empresa.rol = Desde_1252(fila[3]);
  return empresa;
}

std::vector<DatosContacto> Contactos_de(Velsqlite& base, const QString& id) {
  std::vector<DatosContacto> contactos;
  for (const std::vector<std::string>& fila :
       Filas_de_empresa(base, "SELECT nombre, apellido, Notas FROM Personas WHERE entidad = ? ORDER BY id;", id))
    contactos.push_back({Desde_1252(fila[0]), Desde_1252(fila[1]), Desde_1252(fila[2])});
  return contactos;
}

std::vector<DatosDomicilio> Domicilios_de(Velsqlite& base, const QString& id) {
  std::vector<DatosDomicilio> domicilios;
  for (const std::vector<std::string>& fila : Filas_de_empresa(
           base, "SELECT calle, ciudad, codigopostal, provincia, pais FROM Domicilios WHERE entidad = ? ORDER BY id;",
           id))
    domicilios.push_back({Desde_1252(fila[0]), Desde_1252(fila[1]), Desde_1252(fila[2]),
                          Desde_1252(fila[3]), Desde_1252(fila[4])});
  return domicilios;
}
