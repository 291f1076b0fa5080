// Times Firmario's list on four directories, each company with two
// contacts and two addresses: 1,000 and 10,000 plain companies; 10,000 of
// which ten have a name, and ten a contact's notes, of 1,000,000 bytes
// (the most a text holds); and 1,200 whose names all have 1,000,000 bytes,
// some 1.2 GB. For each: the full list and one search, as the directory's
// reads alone and as the window shows them, and the window's start with
// its first load, each the best of several runs; and the peak memory each
// of them took above what the program held before it, and what the
// program holds after them. Then, on the last
// directory, the dialogs with texts at the bound: the company dialog with
// its name, the contact dialog with notes, the address dialog with the
// street of 1,000,000 characters: opening it, a key typed at the end,
// the caret moved from end to start, all selected and copied, "Aceptar".
// Last, a paste and a drop of letters with their accents apart ("n" and a
// combining tilde) beside the same letters composed ("ñ"), of 125,000 to
// 1,000,000 letters, into a company's name and into a contact's notes: each
// until the field shows them.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "Entrada_de_prueba.h"
#include "Firmario.h"
#include "Medicion.h"
#include "UContacto.h"
#include "UDomicilio.h"
#include "Uempresa.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "directorio/Directorio.h"
#include "formularios/Aplicacion.h"

namespace {

const char* const buscado = "perez 17";

struct Directorio_de_medida {
  const char* nombre;
  int empresas;
  int nombres_al_limite;  // every so many companies, one with its name at the bound; 0 none
  int notas_al_limite;
  int repeticiones;
};

// A text of `prefijo` followed by x up to the bound, made by SQLite itself.
std::string Al_limite(const std::string& prefijo) {
  return "printf('%s%.*c', " + prefijo + ", " + std::to_string(largo_maximo_de_texto) + " - length(" + prefijo +
         "), 'x')";
}

// Written by SQLite from a series of numbers, not row by row: the largest
// takes seconds, not minutes.
void Llena_directorio(const Directorio_de_medida& d) {
  Velsqlite base(URI_base_de_datos());
  const std::string serie =
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(d.empresas) + ") ";
  const std::string nombre = "'Compania Nandu ' || i || ' S.A.'";
  const std::string cada = d.nombres_al_limite ? "i % " + std::to_string(d.nombres_al_limite) + " = 0" : "0";
  base.Ejecuta(
      "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;"
      "DELETE FROM Domicilios; DELETE FROM Personas; DELETE FROM Entidades;" +
      serie + "INSERT INTO Entidades (id, nombre, CUIT, rol) SELECT i, CASE WHEN " + cada + " THEN " +
      Al_limite(nombre + " || ' '") + " ELSE " + nombre + " END, printf('30-%08d-9', i), 1 + i % 3 FROM n;" + serie +
      "INSERT INTO Personas (entidad, apellido, nombre, Notas) SELECT i, 'Perez ' || i, 'Jose', "
      "CASE WHEN " +
      (d.notas_al_limite ? "i % " + std::to_string(d.notas_al_limite) + " = 0" : "0") + " THEN " +
      Al_limite("'Interno '") + " ELSE 'Interno ' || i END FROM n;" + serie +
      "INSERT INTO Personas (entidad, apellido, nombre, Notas) SELECT i, 'Gimenez', 'Ana', '' FROM n;" + serie +
      "INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, ciudad)"
      " SELECT 'Argentina', 'Cordoba', 'X5000', 'Av. O''Higgins ' || i, i, 'Cordoba' FROM n;" +
      serie +
      "INSERT INTO Domicilios (pais, provincia, codigopostal, calle, entidad, ciudad)"
      " SELECT 'Argentina', 'Cordoba', '', 'Ruta 9 km ' || i, i, 'Rio Cuarto' FROM n;"
      "COMMIT;");
}

void Exige(bool condicion, const char* que) {
  if (condicion) return;
  std::fprintf(stderr, "Resultado inesperado: %s\n", que);
  std::exit(1);
}

long Kilobytes(const char* campo) {
  QFile estado("/proc/self/status");
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith(campo)) return linea.mid(int(qstrlen(campo))).trimmed().split(' ')[0].toLong();
  return 0;
}

struct Medida {
  double ms;
  double mb;  // the peak resident memory above what was resident before
};

// The peak is counted anew from the present (clear_refs 5) before each run.
Medida Mide(int repeticiones, const std::function<void()>& accion) {
  double mejor = 0, pico = 0;
  for (int i = 0; i < repeticiones; ++i) {
    QFile borra("/proc/self/clear_refs");
    if (borra.open(QIODevice::WriteOnly)) borra.write("5");
    borra.close();
    const long antes = Kilobytes("VmRSS:");
    const double ms = Tiempo_ms(accion);
    mejor = i == 0 ? ms : std::min(mejor, ms);
    pico = std::max(pico, (Kilobytes("VmHWM:") - antes) / 1024.0);
  }
  return {mejor, pico};
}

// The user's steps on a field holding a text at the bound, each timed.
void Mide_campo(const char* dialogo, TForm& formulario, QWidget* campo, TButton* aceptar, double abrir) {
  formulario.show();
  campo->setFocus();
  const auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return Tiempo_ms([&] {
      QTest::keyClick(campo, k, m);
      campo->repaint();
    });
  };
  const double fin = tecla(Qt::Key_End, Qt::ControlModifier);
  const double escribe = tecla(Qt::Key_X);
  const double inicio = tecla(Qt::Key_Home, Qt::ControlModifier);
  const double copia = tecla(Qt::Key_A, Qt::ControlModifier) + tecla(Qt::Key_C, Qt::ControlModifier);
  const double acepta = Tiempo_ms([&] { aceptar->Click(); });
  std::printf("%-44s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", dialogo, abrir, fin, escribe, inicio, copia, acepta);
  formulario.hide();
}

// The dialog made and shown, and how long that took.
template <class Dialogo, class... Argumentos>
std::pair<std::unique_ptr<Dialogo>, double> Abre(Argumentos... argumentos) {
  std::unique_ptr<Dialogo> dialogo;
  const double ms = Tiempo_ms([&] {
    dialogo = std::make_unique<Dialogo>(argumentos...);
    dialogo->show();
    QApplication::processEvents();
  });
  return {std::move(dialogo), ms};
}

void Dialogos_con_textos_al_limite() {
  Velsqlite base(URI_base_de_datos());
  // One character short of the bound, so that a key fits.
  base.Ejecuta("UPDATE Entidades SET nombre = substr(nombre, 2) WHERE id = 1;"
               "UPDATE Personas SET Notas = substr(" +
               Al_limite("'Interno '") +
               ", 2) WHERE id = (SELECT min(id) FROM Personas WHERE entidad = 1);"
               "UPDATE Domicilios SET calle = substr(" +
               Al_limite("'Av. '") + ", 2) WHERE id = (SELECT min(id) FROM Domicilios WHERE entidad = 1);");
  std::printf("\n%-44s %9s %9s %9s %9s %9s %9s\n", "dialogo con un texto de 1 MB (ms)", "abrir", "fin", "tecla",
              "inicio", "copiar", "aceptar");
  const auto [empresa, abre_empresa] = Abre<TFEmpresa>(nullptr, std::ref(base), QString("1"));
  Mide_campo("empresa: nombre", *empresa, empresa->Edit1, empresa->BAceptar, abre_empresa);
  DatosContacto contacto = Contactos_de(base, "1").front();
  const auto [de_contacto, abre_contacto] = Abre<TFContacto>(nullptr, &contacto);
  Mide_campo("contacto: notas", *de_contacto, de_contacto->Memo1, de_contacto->Button1, abre_contacto);
  DatosDomicilio domicilio = Domicilios_de(base, "1").front();
  const auto [de_domicilio, abre_domicilio] = Abre<TFDomicilio>(nullptr, &domicilio);
  Mide_campo("domicilio: calle", *de_domicilio, de_domicilio->Edit1, de_domicilio->BAceptar, abre_domicilio);
}

// The letters put in the field until it shows them, in a dialog made anew
// each time; the best of three.
double Mide_entrada(const QString& texto, qsizetype letras, bool notas, bool suelta, Velsqlite& base) {
  double mejor = 0;
  for (int vez = 0; vez < 3; ++vez) {
    DatosContacto contacto;
    std::unique_ptr<TForm> dialogo = notas ? std::unique_ptr<TForm>(std::make_unique<TFContacto>(nullptr, &contacto))
                                           : std::make_unique<TFEmpresa>(nullptr, base, QString("0"));
    QWidget* campo = notas ? static_cast<QWidget*>(dynamic_cast<TFContacto&>(*dialogo).Memo1)
                           : dynamic_cast<TFEmpresa&>(*dialogo).Edit1;
    dialogo->show();
    QApplication::processEvents();
    const double ms = Tiempo_ms([&] {
      if (suelta)
        Suelta_texto(campo, texto, Qt::CopyAction);
      else
        Entra_texto(campo, texto, Via_de_entrada::Ctrl_V);
      campo->repaint();
    });
    Exige(Lo_que_muestra(campo) == QString(letras, QChar(0xF1)), "las letras compuestas");
    mejor = vez == 0 ? ms : std::min(mejor, ms);
  }
  return mejor;
}

void Letras_y_acentos_aparte() {
  Velsqlite base(URI_base_de_datos());
  std::printf("\n%-44s %9s %9s %9s %9s %9s\n", "letras y acentos aparte (ms)", "letras", "pegar ñ", "pegar n~",
              "soltar ñ", "soltar n~");
  for (bool notas : {false, true})
    for (int letras : {125000, 250000, 500000, 1000000}) {
      const QString compuestas(letras, QChar(0xF1));
      QString aparte;
      aparte.reserve(2 * letras);
      for (int i = 0; i < letras; ++i) aparte.append(u'n').append(QChar(0x303));
      std::printf("%-44s %9d", notas ? "contacto: notas" : "empresa: nombre", letras);
      for (bool suelta : {false, true})
        for (const QString* texto : {&compuestas, static_cast<const QString*>(&aparte)})
          std::printf(" %9.1f", Mide_entrada(*texto, letras, notas, suelta, base));
      std::printf("\n");
      std::fflush(stdout);
    }
}

}  // namespace

// Figures in milliseconds and megabytes.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir carpeta;
  qputenv("PROGRAMDATA", carpeta.path().toUtf8());
  TApplication aplicacion(argc, argv);
  Asegura_base_de_datos();

  const Directorio_de_medida directorios[] = {
      {"1.000 empresas", 1000, 0, 0, 5},
      {"10.000 empresas", 10000, 0, 0, 5},
      {"10.000, diez nombres y diez notas de 1 MB", 10000, 1000, 1000, 5},
      {"1.200, todos los nombres de 1 MB", 1200, 1, 0, 3},
  };
  std::printf("%-44s %18s %18s %18s %18s %18s %10s\n", "directorio (ms / MB de pico)", "lista", "busqueda",
              "ventana: inicio", "ventana: lista", "ventana: busca", "MB usados");
  for (const Directorio_de_medida& d : directorios) {
    Llena_directorio(d);
    Velsqlite base(URI_base_de_datos());
    const Medida lista = Mide(
        d.repeticiones, [&] { Exige(Empresas_del_directorio(base).size() == std::size_t(d.empresas), "la lista"); });
    const Medida busqueda = Mide(d.repeticiones, [&] {
      Exige(!Empresas_que_contienen(base, QString::fromUtf8(buscado)).empty(), "la búsqueda");
    });
    const Medida inicio = Mide(d.repeticiones, [&] {
      TFMain ventana(nullptr);
      Exige(ventana.StringGrid1->RowCount() == d.empresas + 6, "la primera carga");
    });
    TFMain ventana(nullptr);
    ventana.Show();
    const Medida ventana_lista = Mide(d.repeticiones, [&] {
      ventana.Edit1->SetText({});
      ventana.Button1Click(ventana.Button1);
      QCoreApplication::processEvents();
      Exige(ventana.StringGrid1->RowCount() == d.empresas + 6, "la rejilla");
    });
    const Medida ventana_busqueda = Mide(d.repeticiones, [&] {
      ventana.Edit1->SetText(QString::fromUtf8(buscado));
      ventana.Button1Click(ventana.Button1);
      QCoreApplication::processEvents();
      Exige(ventana.StringGrid1->RowCount() < d.empresas, "la rejilla tras buscar");
    });
    std::printf("%-44s", d.nombre);
    for (const Medida& m : {lista, busqueda, inicio, ventana_lista, ventana_busqueda})
      std::printf(" %9.1f / %6.1f", m.ms, m.mb);
    std::printf(" %10.1f\n", Kilobytes("VmRSS:") / 1024.0);
    std::fflush(stdout);
  }

  Dialogos_con_textos_al_limite();
  Letras_y_acentos_aparte();
}
