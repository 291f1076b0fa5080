/*
 * Writes the directory: it saves a company with its contacts and addresses, or deletes it with
 * them, each inside one transaction run by En_una_transaccion. Every bound value goes through
 * Bytes, which converts each text with Convierte_a_string in the order of the placeholders. The
 * contacts and addresses of a stored company are replaced as a whole: the old rows are deleted
 * first, then the given ones are inserted in their order.
 */
#include <stdexcept>
#include <string>

#include "directorio/Directorio.h"
#include "datos/Transaccion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

std::vector<std::string> Bytes(std::initializer_list<QString> valores) {
  std::vector<std::string> bytes;
  for (const QString& valor : valores) bytes.push_back(Convierte_a_string(valor));
  return bytes;
}

// A stored company's rows are replaced as a whole.
void Escribe_contactos(Velsqlite& base, const QString& id, bool guardada, const std::vector<DatosContacto>& contactos) {
  // A new company has no rows yet, so the delete runs only for a stored one.
  if (guardada) base.Ejecuta("DELETE FROM Personas WHERE entidad = ?;", Bytes({id}));
  for (const DatosContacto& c : contactos)
    base.Ejecuta("INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (?, ?, ?, ?);",
                 Bytes({id, c.apellido, c.nombre, c.notas}));
}

void Escribe_domicilios(Velsqlite& base, const QString& id, bool guardada,
                        const std::vector<DatosDomicilio>& domicilios) {
  if (guardada) base.Ejecuta("DELETE FROM Domicilios WHERE entidad = ?;", Bytes({id}));
  for (const DatosDomicilio& d : domicilios)
    base.Ejecuta(
        "INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, ciudad) VALUES (?, ?, ?, ?, ?, ?);",
        Bytes({d.pais, d.provincia, d.codigopostal, d.calle, id, d.ciudad}));
}

}  // namespace

QString Escribe_empresa(Velsqlite& base, const Empresa_a_guardar& empresa) {
  const bool es_nueva = empresa.id == "0";
  QString id = empresa.id;
  const QString rol = QString::number(empresa.rol);
  En_una_transaccion(base, [&] {
    if (es_nueva) {
      base.Ejecuta("INSERT INTO Entidades (nombre, CUIT, rol) VALUES (?, ?, ?);",
                   Bytes({empresa.nombre, empresa.CUIT, rol}));
      // The insert's row id becomes the company's id. A zero means no id was produced; the throw
      // then leaves the transaction to write none of it.
      const std::int64_t nuevo_id = base.Ultimo_id();
      if (nuevo_id == 0) throw std::runtime_error("Fallo al intentar insertar los datos de la nueva empresa.");
      id = QString::number(nuevo_id);
    } else if (empresa.datos_cambiados) {
      base.Ejecuta("UPDATE Entidades SET nombre = ?, CUIT = ?, rol = ? WHERE id = ?;",
                   Bytes({empresa.nombre, empresa.CUIT, rol, id}));
    }
    // These run after the company's own row, so a new company's contacts and addresses carry the
    // id just obtained.
    if (empresa.contactos) Escribe_contactos(base, id, !es_nueva, *empresa.contactos);
    if (empresa.domicilios) Escribe_domicilios(base, id, !es_nueva, *empresa.domicilios);
  });
  return id;
}

void Elimina_empresa(Velsqlite& base, const QString& id) {
  En_una_transaccion(base, [&] {
    // The rows that point at the company go first, then the company's own row.
    base.Ejecuta("DELETE FROM Domicilios WHERE entidad = ?;", Bytes({id}));
    base.Ejecuta("DELETE FROM Personas WHERE entidad = ?;", Bytes({id}));
    base.Ejecuta("DELETE FROM Entidades WHERE id = ?;", Bytes({id}));
  });
}
