#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <cerrno>

#include "Copia_de_datos.h"
#include "Pasos_de_sincronizacion.h"
#include "base/Carpetas.h"
#include "base/Errores_del_sistema.h"
#include "base/Procesos.h"
#include "datos/Bloqueo_de_datos.h"

namespace {

const char* const guardado_fallido = "Se ha producido un error al intentar copiar el archivo de datos; con mensaje:\n";
const char* const compresion_fallida = "Se ha producido un error al intentar comprimir los archivos de datos.\n\n";

[[noreturn]] void Falla_la_copia(const QString& motivo) {
  throw Fallo_de_sincronizacion({{Texto(copia_fallida) + motivo, Texto(exportar)}});
}

[[noreturn]] void Falla_el_guardado(const QString& motivo) {
  throw Fallo_de_sincronizacion({{Texto(guardado_fallido) + motivo, Texto(exportar)}});
}

// The whole archive, read through the working folder's descriptor.
QByteArray Lee_comprimido(const Carpeta_abierta& carpeta, const QString& nombre) {
  struct stat datos {};
  const int archivo = Abre_archivo_comun(carpeta, nombre, datos);
  if (archivo < 0) Falla_el_guardado(Texto_de_error(errno));
  QFile comprimido;
  comprimido.open(archivo, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
  const QByteArray bytes = comprimido.readAll();
  if (comprimido.error() != QFileDevice::NoError) Falla_el_guardado(Motivo_en_castellano(comprimido.errorString()));
  return bytes;
}

}  // namespace

Exportacion::Exportacion(const QString& carpeta_datos, Avance& avance)
    : trabajo_(::Carpeta_temporal(), prefijo_de_trabajo) {
  if (avance.Al_empezar) avance.Al_empezar(Paso::Copiando);
  const Carpeta_abierta copias = trabajo_.Subcarpeta("datos");
  {
    // No import replaces the files while they are copied.
    Bloqueo_de_datos bloqueo(carpeta_datos);
    bloqueo.Toma_compartido();
    const Carpeta_abierta datos = Carpeta_abierta::Abre(carpeta_datos);
    // A data folder that is not there yet exports as an empty one.
    if (!datos.Abierta() && datos.Error() != ENOENT) Falla_la_copia(Texto_de_error(datos.Error()));
    QStringList otros;
    bool con_base = false;
    for (const QString& nombre : datos.Archivos()) {
      if (nombre == base_de_datos)
        con_base = true;
      else if (!Acompaniante_de_la_base(nombre))
        otros << nombre;
    }
    if (con_base)
      if (const QString error =
              Copia_base_de_datos(datos.Ruta_propia() + base_de_datos, copias.Ruta_propia() + base_de_datos);
          !error.isEmpty())
        Falla_la_copia(error);
    if (const int error = Copia_datos(datos, copias, otros)) Falla_la_copia(Texto_de_error(error));
  }
  Mira_si_cancelan(avance);

  if (avance.Al_empezar) avance.Al_empezar(Paso::Comprimiendo);
  nombre_comprimido_ = Nombre_del_comprimido(QDateTime::currentDateTime());
  Ruta_comprimido = trabajo_.Ruta() + nombre_comprimido_;
  const Resultado_del_archivador empaque = Archivador_del_paso(
      {"a", "-t7z", Ruta_heredada(0) + "/" + nombre_comprimido_, Ruta_heredada(1) + "/*", "-y"}, avance,
      {trabajo_.Carpeta().Descriptor(), copias.Descriptor()});
  Si_no_arranco(empaque, exportar);
  if (!empaque.Exito())
    throw Fallo_de_sincronizacion({{Texto(compresion_fallida) + empaque.Descripcion(), Texto(exportar)}});
}

void Exportacion::Guarda_en(const QString& destino) const {
  const QByteArray bytes = Lee_comprimido(trabajo_.Carpeta(), nombre_comprimido_);
  try {
    Escribe_archivo_seguro(destino, bytes);
  } catch (const EEscritura& fallo) {
    Falla_el_guardado(Texto_de_error(fallo.Error));
  }
}
