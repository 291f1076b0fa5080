/*
 * Helpers that open the test directory database and write or read its rows directly, without the
 * directory's own functions. Every insert goes through Ejecuta_con, which narrows each QString to
 * single bytes before binding.
 */
#include "Directorio_de_prueba.h"

#include "datos/Basededatos.h"
#include "textos/Textos.h"

// The file is created from the template first, then opened, then brought up to date.
void Abre_directorio_nuevo(Velsqlite& base) {
  Asegura_base_de_datos();
  base.Abre(URI_base_de_datos());
  Actualiza_base_de_datos(base);
}

void Ejecuta_con(Velsqlite& base, const std::string& sql, const QStringList& valores) {
  std::vector<std::string> bytes;
  for (const QString& valor : valores) bytes.push_back(Convierte_a_string(valor));
  base.Ejecuta(sql, bytes);
}

Filas Consulta(Velsqlite& base, const std::string& sql) {
  base.Ejecuta(sql);
  // Returns the rows that the statement just run left in base.Filas.
  return base.Filas;
}

QString Agrega_empresa(Velsqlite& base, const QString& nombre, const QString& cuit, const QString& rol) {
  Ejecuta_con(base, "INSERT INTO Entidades (nombre, CUIT, rol) VALUES (?, ?, ?);", {nombre, cuit, rol});
  // The id must be read right after this insert, before any other statement changes it.
  return QString::number(base.Ultimo_id());
}

void Agrega_persona(Velsqlite& base, const QString& entidad, const QString& nombre, const QString& apellido,
                    const QString& notas) {
  Ejecuta_con(base, "INSERT INTO Personas (entidad, nombre, apellido, Notas) VALUES (?, ?, ?, ?);",
              {entidad, nombre, apellido, notas});
}

void Agrega_domicilio(Velsqlite& base, const QString& entidad, const QString& calle, const QString& ciudad) {
  Ejecuta_con(base, "INSERT INTO Domicilios (entidad, calle, ciudad) VALUES (?, ?, ?);", {entidad, calle, ciudad});
}

std::string Ansi(const char* utf8) { return Convierte_a_string(QString::fromUtf8(utf8)); }
