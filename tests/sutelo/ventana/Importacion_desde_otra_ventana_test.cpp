// An import killed in one Sutelo window, and an import then asked for in
// another one, open since before the kill, as the user sees it.
#include <QDir>
#include <map>

#include "Datos_de_prueba.h"
#include "Espera_de_prueba.h"
#include "Importacion_detenida.h"
#include "Orden_con_plazo.h"
#include "Prueba_de_formulario.h"
#include "datos/Basededatos.h"
#include "importacion/Importacion.h"
#include "ventana/Lanzadera.h"
#include "ventana/Progreso.h"

namespace {

// Another machine's data, packed into an archive to import.
struct Otros_datos {
  QString Archivo;
  Contenido Archivos;
  std::map<QString, QStringList> Filas;
};

class Importacion_desde_otra_ventana : public Prueba_de_formulario {
protected:
  void TearDown() override {
    ventana.reset();
    Prueba_de_formulario::TearDown();
  }

  Otros_datos Empaqueta_otros(const QString& marca) {
    const QString otra = carpeta.Ruta("otra " + marca + "/");
    Llena_datos(otra, marca.toUtf8());
    QDir(otra + "logos").removeRecursively();
    Otros_datos otros{carpeta.Ruta(marca + ".dat"), Contenido_de(otra), Filas_del_directorio(otra + "orvanta.sqlite")};
    Empaqueta(otros.Archivo, otra);
    return otros;
  }

  // The user's data and a backup of before, with nothing else beside them.
  void Pon_datos_previos() {
    QDir(velmora).removeRecursively();
    previos = Llena_datos(datos, "previo");
    Escribe(velmora + "data_BAK.7z", "resguardo anterior");
  }

  // "Importar" chosen in the window's menu, and the archive in the file
  // dialog.
  void Importa_desde_la_ventana(const QString& archivo) {
    Respondedor::Activa(true);
    Respondedor::Elige_archivo(archivo);
    Ordena_con_plazo(*ventana, ventana->Importar1);
  }

  bool Son_los_datos(const Otros_datos& otros) const {
    return Sin_base(Contenido_de(datos)) == Sin_base(otros.Archivos) &&
           Filas_del_directorio(datos + "orvanta.sqlite") == otros.Filas;
  }

  // The files the backup beside the data folder holds.
  Contenido En_el_resguardo() const {
    return Contenido_del_comprimido(velmora + "data_BAK.7z", carpeta.Ruta("restituidos/"));
  }

  QStringList Provisionales() const {
    return QDir(velmora).entryList({"Deveraz i Rarovirad.provisional-*"}, QDir::AllEntries | QDir::Hidden);
  }

  QString Exito() const {
    return QString::fromUtf8("Archivos de datos importados exitosamente.\n\nLa copia de resguardo de los datos "
                             "anteriores está en \"%1data_BAK.7z\": para volver a ellos, importe ese archivo.")
        .arg(velmora);
  }

  QString datos = Ruta_de_datos();
  QString velmora = carpeta.Ruta("PROGRAMDATA/Velmora/");
  Contenido previos;
  std::unique_ptr<TFormPpal> ventana;
};

// Killed past its exchange, the import is finished by the other window's
// import, which then stops: the start's own box says what it finished and
// where the data of before it are (the backup that import packed, in
// place byte for byte, and the old file written after that backup), and a
// box of the import that the chosen archive was not imported. Nothing of
// it is imported until it is asked for again. Killed before the exchange,
// what it left needs only removing: the import goes on at once.
TEST_F(Importacion_desde_otra_ventana, AnImportKilledPastItsExchangeIsFinishedAndShownBeforeAnyOtherImport) {
  using P = Punto_de_importacion;
  const Otros_datos interrumpidos = Empaqueta_otros("interrumpidos");
  const Otros_datos pedidos = Empaqueta_otros("pedidos");
  const QString terminada =
      QString::fromUtf8("Una importación de datos se interrumpió después de reemplazar la carpeta de datos, y ahora "
                        "se terminó: los datos son los del archivo importado, y la copia de resguardo \"%1\" guarda "
                        "los anteriores.\n\n")
          .arg(velmora + "data_BAK.7z");
  const QString no_importado =
      QString::fromUtf8("No se importó el archivo elegido, \"%1\": antes había que terminar la importación "
                        "interrumpida de la que se acaba de avisar.\nSi todavía quiere importarlo, vuelva a hacerlo "
                        "(Datos > Sincronizar > Importar). Esa importación reemplazará la copia de resguardo "
                        "\"%2\": si necesita los datos anteriores que guarda, cópiela antes a otro lugar.")
          .arg(pedidos.Archivo, velmora + "data_BAK.7z");
  const struct {
    QStringList detencion;
    bool pasada;  // past the exchange
  } casos[] = {
      {{"punto", QString::number(int(P::Antes_del_intercambio))}, false},
      {{"punto", QString::number(int(P::Intercambiada))}, true},
      {{"punto", QString::number(int(P::Resguardo_puesto))}, true},
      {{"punto", QString::number(int(P::Intercambiada)), "sin-intercambio"}, true},
      {{"punto", QString::number(int(P::Resguardo_puesto)), "sin-intercambio"}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.detencion.join(" ").toStdString());
    Pon_datos_previos();
    Respondedor::Activa(true);
    ventana = std::make_unique<TFormPpal>(nullptr, carpeta.Ruta("programas"));
    ventana->Show();
    ASSERT_TRUE(Respondedor::Cajas().isEmpty()) << Respondedor::Cajas()[0].Texto.toStdString();
    ASSERT_TRUE(Mata_la_importacion_detenida(IMPORTA_HASTA_DETENERSE, interrumpidos.Archivo, carpeta.Ruta("detenida"),
                                             caso.detencion));
    if (!caso.pasada) {
      Importa_desde_la_ventana(pedidos.Archivo);
      ASSERT_EQ(Respondedor::Cajas().size(), 1);
      EXPECT_EQ(Respondedor::Cajas()[0].Texto, Exito());
      EXPECT_TRUE(Son_los_datos(pedidos));
      EXPECT_EQ(En_el_resguardo(), previos);
      EXPECT_EQ(Provisionales(), QStringList());
      continue;
    }
    const QByteArray su_resguardo = Cambia_la_anterior_tras_el_resguardo(velmora);

    Importa_desde_la_ventana(pedidos.Archivo);
    const QString apartada =
        velmora +
        QDir(velmora)
            .entryList({QString::fromUtf8("Deveraz i Rarovirad - datos anteriores a la importación del *")}, QDir::Dirs)
            .value(0);
    ASSERT_NE(apartada, velmora);
    ASSERT_EQ(Respondedor::Cajas().size(), 2);
    const Caja_mostrada& del_arranque = Respondedor::Cajas()[0];
    EXPECT_EQ(del_arranque.Titulo, QString::fromUtf8("Importación de datos"));
    EXPECT_TRUE(del_arranque.Texto.startsWith(terminada) && del_arranque.Texto.contains(apartada))
        << del_arranque.Texto.toStdString();
    EXPECT_EQ(del_arranque.Tipo, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(Respondedor::Cajas()[1].Titulo, "Importar");
    EXPECT_EQ(Respondedor::Cajas()[1].Texto, no_importado);
    EXPECT_EQ(Respondedor::Cajas()[1].Tipo, MB_OK | MB_ICONINFORMATION);
    EXPECT_TRUE(Son_los_datos(interrumpidos)) << "the import was made";
    EXPECT_EQ(Lee(velmora + "data_BAK.7z"), su_resguardo);
    EXPECT_EQ(En_el_resguardo(), previos);
    const Contenido mas_nuevo = {{"Membrete", membrete_mas_nuevo}};
    EXPECT_EQ(Contenido_de(apartada + "/"), mas_nuevo);
    EXPECT_EQ(Provisionales(), QStringList());

    // Asked for again, it is made.
    const Contenido antes = Contenido_de(datos);
    Importa_desde_la_ventana(pedidos.Archivo);
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto, Exito());
    EXPECT_TRUE(Son_los_datos(pedidos));
    EXPECT_EQ(En_el_resguardo(), antes);
    EXPECT_EQ(Contenido_de(apartada + "/"), mas_nuevo);
    EXPECT_EQ(Provisionales(), QStringList());
  }
}

}  // namespace
