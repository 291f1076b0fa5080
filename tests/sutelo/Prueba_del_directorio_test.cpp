#include "Prueba_del_directorio.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <string>

#include "Datos_de_prueba.h"
#include "apoyo/Entorno_de_prueba.h"
#include "base/Codificacion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

// A text as SQL, in the bytes the programs store it in.
std::string En_sql(const char* texto) {
  return "CAST(X'" + QByteArray::fromStdString(Convierte_a_string(QString::fromUtf8(texto))).toHex().toStdString() +
         "' AS TEXT)";
}

// A save that replaces or drops rows of other companies is found by
// counting every table's rows around each write, though the trial reads
// back only its own company: here the tables are put in shapes the
// import's own check refuses before any trial, each with a row that the
// trial's company meets. The reason names the table; the database stays
// byte for byte.
TEST(Prueba_del_directorio, AWriteThatChangesOtherCompaniesRowsIsRefusedNamingTheTable) {
  Carpeta_de_prueba carpeta;
  const QString motivo = QString::fromUtf8("%1 en él no cambia en la tabla %2 solo las filas de esa empresa");
  const QString nueva = QString::fromUtf8("guardar una empresa nueva");
  const QString cambiada = QString::fromUtf8("cambiar una empresa guardada");
  const Tablas_que_reemplazan reemplaza;
  const std::vector<Base_de_prueba> casos = {
      {"a company whose new name replaces another's",
       reemplaza.nombre + "INSERT INTO Entidades (nombre, rol) VALUES (" + En_sql("Prueba de importación cambiada") +
           ", 1);",
       motivo.arg(cambiada, "Entidades")},
      {"a new company whose tax identification replaces another's",
       reemplaza.CUIT + "INSERT INTO Entidades (nombre, rol, CUIT) VALUES ('Otra', 1, '20-12345678-9');",
       motivo.arg(nueva, "Entidades")},
      {"a new contact whose surname replaces another company's",
       reemplaza.apellido + "INSERT INTO Personas (entidad, apellido) VALUES (1, " + En_sql("Pérez") + ");",
       motivo.arg(nueva, "Personas")},
      {"a changed address whose city replaces another company's",
       reemplaza.ciudad + "INSERT INTO Domicilios (entidad, ciudad) VALUES (1, 'Salta');",
       motivo.arg(cambiada, "Domicilios")},
      {"a second contact dropped",
       Tabla_cambiada("Personas", "entidad INT DEFAULT (0)", "entidad INT DEFAULT (0) UNIQUE ON CONFLICT IGNORE"),
       motivo.arg(cambiada, "Personas")},
  };
  Comprueba_bases(carpeta.Ruta(), casos, [](const QString& ruta) {
    Velsqlite base(QFile::encodeName(ruta).toStdString());
    return Desde_1252(Mensaje_de([&] { Prueba_el_directorio(base); }));
  });
}

}  // namespace
