#include "Prueba_del_directorio.h"

#include <stdexcept>

#include "directorio/Directorio.h"
#include "datos/Basededatos.h"
#include "directorio/Consultas_del_selector.h"
#include "datos/Transaccion.h"
#include "datos/Velsqlite.h"
#include "textos/Textos.h"

namespace {

Empresa_a_guardar Empresa_nueva() {
  Empresa_a_guardar empresa;
  empresa.nombre = QString::fromUtf8("Prueba de importación");
  empresa.CUIT = "20-12345678-9";
  empresa.rol = 1;
  empresa.contactos =
      std::vector<DatosContacto>{{"Ana", QString::fromUtf8("Pérez"), QString::fromUtf8("Línea 1\r\nLínea 2")}};
  empresa.domicilios = std::vector<DatosDomicilio>{
      {"Av. Siempreviva 742", QString::fromUtf8("Córdoba"), "5000", QString::fromUtf8("Córdoba"), "Argentina"}};
  return empresa;
}

Empresa_a_guardar Empresa_cambiada(const QString& id) {
  Empresa_a_guardar empresa;
  empresa.id = id;
  empresa.datos_cambiados = true;
  empresa.nombre = QString::fromUtf8("Prueba de importación cambiada");
  empresa.CUIT = "30-87654321-0";
  empresa.rol = 3;
  empresa.contactos = std::vector<DatosContacto>{{"Bruno", QString::fromUtf8("Núñez"), {}}, {{}, {}, "Solo notas"}};
  empresa.domicilios = std::vector<DatosDomicilio>{{"Calle 2", "Salta", {}, {}, {}}};
  return empresa;
}

// Compiled, not run: SQLite finds what it could refuse about the schema
// (a collation, a function) as it compiles, and reading the whole directory
// would take time in proportion to it, seconds for a large one.
void Compila(Velsqlite& base, const std::string& sql) { base.Ejecuta("EXPLAIN " + sql); }

void Prueba_en_la_transaccion(Velsqlite& base) {
  Actualiza_base_de_datos(base);
  const QString id = Escribe_empresa(base, Empresa_nueva());
  const Empresa_a_guardar cambiada = Empresa_cambiada(id);
  Escribe_empresa(base, cambiada);
  if (Contactos_de(base, id) != *cambiada.contactos || Domicilios_de(base, id) != *cambiada.domicilios)
    throw std::runtime_error(
        Convierte_a_string(QString::fromUtf8("una empresa guardada en él no se lee tal como se guardó")));
  for (const std::string& lectura : Lecturas_del_directorio_entero()) Compila(base, lectura);
  for (const char* lectura : {consulta_de_empresas, busqueda_de_empresas, consulta_de_domicilios, consulta_de_personas})
    Compila(base, lectura);
  Elimina_empresa(base, id);
}

}  // namespace

void Prueba_el_directorio(Velsqlite& base) {
  base.Ejecuta("BEGIN;");
  try {
    Prueba_en_la_transaccion(base);
  } catch (...) {
    Deshaz_tras_un_fallo(base, "ROLLBACK;");
    throw;
  }
  base.Ejecuta("ROLLBACK;");
}
