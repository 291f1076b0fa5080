// Times filling the sorted lists with n names in no order, and opening the
// company chooser on a directory of n companies, so that one can see the
// time grow as n log n and no faster. Each figure is the best of several
// runs. Runs offscreen on a directory of its own.
#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "Medicion.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/UEntidades.h"
#include "formularios/Lista_ordenada.h"
#include "formularios/Listas.h"
#include "textos/Textos.h"

namespace {

constexpr int repeticiones = 5;

// Company-like names in random order, accented letters and letter case mixed.
QStringList Nombres(int cuantos) {
  static const QStringList palabras = {"Ábaco",  "acme",    "Bomberos", "Ñandú",    "Química", "éter",  "Sur",
                                       "Matafuegos", "Protección", "del",  "Norte", "Industrias", "Zárate", "Oeste"};
  QRandomGenerator azar(1234);
  QStringList nombres;
  for (int i = 0; i < cuantos; ++i)
    nombres << palabras[azar.bounded(palabras.size())] + " " + palabras[azar.bounded(palabras.size())] + " " +
                   QString::number(azar.bounded(100000));
  return nombres;
}

void Llena_el_directorio(Velsqlite& base, const QStringList& nombres) {
  base.Ejecuta("BEGIN; DELETE FROM Entidades;");
  for (const QString& nombre : nombres)
    base.Ejecuta("INSERT INTO Entidades (nombre, rol, CUIT) VALUES (?, 1, '30-12345678-9');",
                 {Convierte_a_string(nombre)});
  base.Ejecuta("COMMIT;");
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir carpeta;
  qputenv("PROGRAMDATA", QFile::encodeName(carpeta.path()));
  QApplication aplicacion(argc, argv);
  if (!Crea_base_de_datos()) return 1;
  Velsqlite base;
  base.Abre(URI_base_de_datos());

  // Milliseconds. One by one: each Add puts its item in place. Filled: the items added
  // between BeginUpdate and EndUpdate, as the programs fill their lists.
  std::printf("%7s %13s %13s %13s %13s %14s %10s\n", "n", "lista 1 a 1", "lista llena", "combo 1 a 1",
              "combo lleno", "selector (ms)", "/ n log n");
  for (const int n : {1000, 3000, 6000, 10000, 20000, 40000}) {
    const QStringList nombres = Nombres(n);
    const auto en_lista = [&](bool de_una_vez) {
      return Mejor_tiempo_ms(repeticiones, [&] {
        TSortedListBox lista(nullptr);
        if (de_una_vez) lista.BeginUpdate();
        for (const QString& nombre : nombres) lista.Add(nombre);
        if (de_una_vez) lista.EndUpdate();
      });
    };
    const auto en_combo = [&](bool de_una_vez) {
      return Mejor_tiempo_ms(repeticiones, [&] {
        TComboBox combo(nullptr, true);
        if (de_una_vez) combo.BeginUpdate();
        for (const QString& nombre : nombres) combo.Add(nombre);
        if (de_una_vez) combo.EndUpdate();
      });
    };
    Llena_el_directorio(base, nombres);
    const double selector = Mejor_tiempo_ms(repeticiones, [&] {
      Velsqlite propia;
      propia.Abre(URI_base_de_datos());
      TFormEntidades directorio(propia, nullptr);
      if (directorio.ListBox1->Count() != n) std::abort();
    });
    std::printf("%7d %13.1f %13.1f %13.1f %13.1f %14.1f %10.5f\n", n, en_lista(false), en_lista(true), en_combo(false),
                en_combo(true), selector, selector * 1000 / (n * std::log2(n)));
  }
}
