#include "Base_importada.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>

#include "Copia_de_datos.h"
#include "Datos_de_prueba.h"
#include "apoyo/Diario_a_medias.h"
#include "apoyo/Entorno_de_prueba.h"

namespace {

// The path SQLite reaches a staged database by: through a descriptor of
// the staging folder, as the import opens it, or plainly.
class Ruta_de_la_base {
public:
  Ruta_de_la_base(const QString& carpeta, bool por_descriptor)
      : descriptor_(por_descriptor
                        ? ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                        : -1),
        ruta_(por_descriptor ? QString("/proc/self/fd/%1/").arg(descriptor_) : carpeta) {}
  ~Ruta_de_la_base() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Ruta_de_la_base(const Ruta_de_la_base&) = delete;
  Ruta_de_la_base& operator=(const Ruta_de_la_base&) = delete;
  QString operator*() const { return ruta_ + "orvanta.sqlite"; }

private:
  int descriptor_;
  QString ruta_;
};

// A journal that names another file: nothing is opened, so SQLite neither
// rolls it back nor deletes the file. The export says why it copies nothing;
// the import refuses the archive with its own text, by either path to the
// staged database; the file, the database and its journal stay byte for
// byte.
TEST(Base_importada, ADatabaseWhoseJournalNamesAnotherFileIsNeitherCopiedNorImported) {
  Carpeta_de_prueba carpeta;
  for (const bool relativa : {false, true}) {
    SCOPED_TRACE(relativa ? "relative" : "absolute");
    const QString caso = carpeta.Ruta(relativa ? "relativa/" : "absoluta/");
    const QString datos = caso + "datos/";
    Deja_transaccion_a_medias(datos, "a medias");
    const QString victima = caso + "trabajo/cliente.qf";
    Escribe(victima, "<empresa>Frigorífico del Sur\n");
    const Carpeta_actual_de_prueba actual(caso + "trabajo");
    const QByteArray nombre = relativa ? QByteArray("cliente.qf") : QFile::encodeName(victima);
    Agrega_al_final(datos + "orvanta.sqlite-journal", Cola_de_superdiario(nombre));
    const Contenido antes = Contenido_de(datos);
    const QString motivo = QString::fromUtf8(
                               "su diario \"%1\" nombra otro archivo, \"%2\", que se borraría al deshacer la "
                               "transacción que quedó a medias")
                               .arg("%1", QFile::decodeName(nombre));
    const QString base = QFileInfo(datos + "orvanta.sqlite").canonicalFilePath();
    QDir().mkpath(caso + "copia");

    EXPECT_EQ(Copia_base_de_datos(datos + "orvanta.sqlite", caso + "copia/orvanta.sqlite"),
              QString::fromUtf8("La base de datos \"%1\" no se abre: ").arg(base) + motivo.arg(base + "-journal"));
    for (const bool por_descriptor : {false, true}) {
      const Ruta_de_la_base ruta(datos, por_descriptor);
      EXPECT_EQ(Defecto_de_la_base(*ruta), motivo.arg("orvanta.sqlite-journal"));
      EXPECT_EQ(Rechazo_por_superdiario(*ruta), "El archivo elegido no se puede importar: " +
                                                    motivo.arg("orvanta.sqlite-journal") +
                                                    ".\nLos datos no se han modificado.");
    }

    EXPECT_EQ(Lee(victima), "<empresa>Frigorífico del Sur\n");
    EXPECT_EQ(Contenido_de(datos), antes);
    EXPECT_EQ(Contenido_de(caso + "copia/"), Contenido());
  }
}

}  // namespace
