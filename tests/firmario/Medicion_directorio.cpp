// Times Firmario's list on directories of 1,000 and 10,000 companies, each
// with two contacts and two addresses: the full list and one search, as
// the directory's reads alone and as the window shows them (query and
// grid), and the window's start with its first load. Each figure is the
// best of several runs.
#include <QTemporaryDir>
#include <cstdio>

#include "directorio/Directorio.h"
#include "Firmario.h"
#include "Medicion.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "formularios/Aplicacion.h"
#include "textos/Textos.h"

namespace {

constexpr int repeticiones = 5;
const char* const buscado = "pérez 17";

void Llena_directorio(int empresas) {
  Velsqlite base(URI_base_de_datos());
  base.Ejecuta("BEGIN; DELETE FROM Domicilios; DELETE FROM Personas; DELETE FROM Entidades;");
  for (int n = 1; n <= empresas; ++n) {
    Empresa_a_guardar empresa;
    const QString numero = QString::number(n);
    empresa.nombre = "Compañía Ñandú " + numero + " S.A.";
    empresa.CUIT = "30-" + numero.rightJustified(8, '0') + "-9";
    empresa.rol = 1 + n % 3;
    empresa.contactos = std::vector<DatosContacto>{{"José", "Pérez " + numero, "Interno " + numero},
                                                   {"Ana", "Giménez", ""}};
    empresa.domicilios = std::vector<DatosDomicilio>{{"Av. O'Higgins " + numero, "Córdoba", "X5000", "Córdoba", "Argentina"},
                                                     {"Ruta 9 km " + numero, "Río Cuarto", "", "Córdoba", "Argentina"}};
    base.Ejecuta("INSERT INTO Entidades (nombre, CUIT, rol) VALUES (?, ?, ?);",
                 {Convierte_a_string(empresa.nombre), Convierte_a_string(empresa.CUIT), std::to_string(empresa.rol)});
    const std::string id = std::to_string(base.Ultimo_id());
    for (const DatosContacto& c : *empresa.contactos)
      base.Ejecuta("INSERT INTO Personas (entidad, apellido, nombre, Notas) VALUES (?, ?, ?, ?);",
                   {id, Convierte_a_string(c.apellido), Convierte_a_string(c.nombre), Convierte_a_string(c.notas)});
    for (const DatosDomicilio& d : *empresa.domicilios)
      base.Ejecuta("INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, ciudad) VALUES (?, ?, ?, ?, ?, ?);",
                   {Convierte_a_string(d.pais), Convierte_a_string(d.provincia), Convierte_a_string(d.codigopostal),
                    Convierte_a_string(d.calle), id, Convierte_a_string(d.ciudad)});
  }
  base.Ejecuta("COMMIT;");
}

void Exige(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "Resultado inesperado: %s\n", que);
  std::exit(1);
}

}  // namespace

// Figures in milliseconds.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir carpeta;
  qputenv("PROGRAMDATA", carpeta.path().toUtf8());
  TApplication aplicacion(argc, argv);
  Asegura_base_de_datos();

  std::printf("%9s %12s %12s %16s %16s %16s\n", "empresas", "lista", "busqueda", "ventana: inicio",
              "ventana: lista", "ventana: busca");
  for (const int empresas : {1000, 10000}) {
    Llena_directorio(empresas);
    Velsqlite base(URI_base_de_datos());
    const double lista = Mejor_tiempo_ms(repeticiones, 
        [&] { Exige(Empresas_del_directorio(base).size() == std::size_t(empresas), "la lista"); });
    const double busqueda = Mejor_tiempo_ms(repeticiones, 
        [&] { Exige(!Empresas_que_contienen(base, QString::fromUtf8(buscado)).empty(), "la búsqueda"); });

    const double inicio = Mejor_tiempo_ms(repeticiones, [&] {
      TFMain ventana(nullptr);
      Exige(ventana.StringGrid1->RowCount() == empresas + 6, "la primera carga");
    });
    TFMain ventana(nullptr);
    ventana.Show();
    const double ventana_lista = Mejor_tiempo_ms(repeticiones, [&] {
      ventana.Edit1->SetText({});
      ventana.Button1Click(ventana.Button1);
      Exige(ventana.StringGrid1->RowCount() == empresas + 6, "la rejilla");
    });
    const double ventana_busqueda = Mejor_tiempo_ms(repeticiones, [&] {
      ventana.Edit1->SetText(QString::fromUtf8(buscado));
      ventana.Button1Click(ventana.Button1);
      Exige(ventana.StringGrid1->RowCount() < empresas, "la rejilla tras buscar");
    });
    std::printf("%9d %12.1f %12.1f %16.1f %16.1f %16.1f\n", empresas, lista, busqueda, inicio, ventana_lista,
                ventana_busqueda);
  }
}
