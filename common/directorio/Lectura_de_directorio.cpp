#include <algorithm>
#include <string>
#include <unordered_map>

#include "directorio/Directorio.h"
#include "base/Codificacion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

// Each company once per contact, and once with NULLs when it has none.
const char* const empresas_con_contactos =
    "SELECT Entidades.id, Entidades.nombre, Entidades.CUIT, Entidades.rol,"
    " Personas.nombre, Personas.apellido, Personas.Notas"
    " FROM Entidades LEFT JOIN Personas ON Entidades.id = Personas.entidad";
const char* const en_orden_de_alta = " ORDER BY Entidades.id, Personas.id;";
const std::string lista_de_empresas = std::string(empresas_con_contactos) + en_orden_de_alta;
const std::string empresas_encontradas = std::string(empresas_con_contactos) +
                                         " WHERE contiene(Entidades.nombre, ?1) OR contiene(Entidades.CUIT, ?1)"
                                         " OR contiene(Personas.nombre, ?1) OR contiene(Personas.apellido, ?1)" +
                                         en_orden_de_alta;

std::vector<DatosEmpresa> Agrupa_por_empresa(const std::vector<std::vector<std::string>>& filas) {
  std::vector<DatosEmpresa> empresas;
  std::unordered_map<std::string, std::size_t> lugar_de_id;
  for (const std::vector<std::string>& fila : filas) {
    const auto [lugar, nueva] = lugar_de_id.try_emplace(fila[0], empresas.size());
    if (nueva) {
      DatosEmpresa empresa;
      empresa.id = Desde_1252(fila[0]);
      empresa.nombre = Desde_1252(fila[1]);
      empresa.CUIT = Desde_1252(fila[2]);
      empresa.rol = Desde_1252(fila[3]);
      empresas.push_back(std::move(empresa));
    }
    // A contact with neither name is no one to list.
    if (!fila[4].empty() || !fila[5].empty())
      empresas[lugar->second].contactos.push_back(
          {Desde_1252(fila[4]), Desde_1252(fila[5]), Desde_1252(fila[6])});
  }
  std::stable_sort(empresas.begin(), empresas.end(), [](const DatosEmpresa& a, const DatosEmpresa& b) {
    const int por_nombre = QString::compare(a.nombre, b.nombre, Qt::CaseSensitive);
    return por_nombre != 0 ? por_nombre < 0 : QString::compare(a.id, b.id, Qt::CaseSensitive) < 0;
  });
  return empresas;
}

// The rows of a query on one company; none for an id that is no positive
// integer, without asking the database.
std::vector<std::vector<std::string>> Filas_de_empresa(Velsqlite& base, const char* sql, const QString& id) {
  bool es_numero = false;
  if (id.toLongLong(&es_numero) <= 0 || !es_numero) return {};
  base.Ejecuta(sql, {Convierte_a_string(id)});
  return std::move(base.Filas);
}

}  // namespace

std::vector<DatosEmpresa> Empresas_del_directorio(Velsqlite& base) {
  base.Ejecuta(lista_de_empresas);
  return Agrupa_por_empresa(base.Filas);
}

std::vector<DatosEmpresa> Empresas_que_contienen(Velsqlite& base, const QString& texto) {
  base.Ejecuta(empresas_encontradas, {Convierte_a_string(texto)});
  return Agrupa_por_empresa(base.Filas);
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
