/*
 * Backs up the data files on a thread of its own while the import goes on. The constructor refuses
 * any file whose name the listing could not carry back, then starts Resguarda. Resguarda copies
 * the files into the copies folder, packs them stored (-mx0) into the staging folder, and lists
 * the result to check each copy against its size. Espera polls until the thread ends, passing on
 * the user's stop and the progress, then rethrows the thread's failure or returns the listing; the
 * destructor cancels and joins.
 */
#include "importacion/Resguardo_de_datos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>

#include "base/Errores_del_sistema.h"
#include "base/Nombres_de_archivo.h"
#include "base/Procesos.h"
#include "datos/Lugares_de_importacion.h"
#include "directorio_importado/Base_importada.h"
#include "importacion/Importacion.h"
#include "pasos/Copia_de_datos.h"
#include "pasos/Pasos_de_sincronizacion.h"

namespace {

const char* const sin_resguardo =
    "No se ha podido hacer una copia de resguardo de los archivos de datos.\nSe recomienda cerrar todas las "
    "aplicaciones e intentarlo nuevamente.\n\n";
const char* const nombre_no_archivable =
    "Los datos no se importan: la carpeta de datos tiene el archivo \"%1\", que la copia de resguardo no puede "
    "guardar porque su nombre %2. Cámbiele el nombre, o sáquelo de la carpeta de datos, e inténtelo nuevamente.\nLos "
    "datos no se han modificado.";
const char* const resguardo_incompleto = "La copia de resguardo no contiene el archivo \"%1\" completo.";
const char* const al_resguardar = "hacer la copia de resguardo de los datos actuales";
const char* const resguardo_sin_directorio = "no tiene el directorio de empresas, \"orvanta.sqlite\"";

}  // namespace

Resguardo_de_datos::Resguardo_de_datos(const Carpeta_abierta& datos, const Carpeta_de_trabajo& provisional,
                                       const Carpeta_abierta& copias, const QString& carpeta_datos,
                                       const Disco_del_comando& disco)
    : datos_(datos), provisional_(provisional), copias_(copias), carpeta_datos_(carpeta_datos), disco_(disco) {
  // The backup's listing must carry every name back.
  for (const QString& nombre : datos_.Archivos())
    if (const QString motivo = Motivo_de_nombre_no_archivable(nombre); !motivo.isEmpty())
      Rechaza(Texto(nombre_no_archivable).arg(Nombre_en_una_linea(Nombre_para_mostrar(nombre)), motivo));
  // The archiver's own percentage fills the second half: 40% packed tells 50 + 40 / 2 = 70.
  avance_.Al_avanzar = [this](int porcentaje) { Avanza(50 + porcentaje / 2); };
  // Started only after every name passed the check, so a refusal throws with no thread left
  // running.
  hilo_ = std::thread([this] {
    try {
      Resguarda();
    } catch (...) {
      fallo_ = std::current_exception();
    }
    // Set after fallo_ and hecho_ are written, so Espera reads them only once they are final.
    terminado_ = true;
  });
}

Resguardo_de_datos::~Resguardo_de_datos() {
  // Espera may have joined it already.
  if (!hilo_.joinable()) return;
  avance_.Cancelar = true;
  hilo_.join();
}

Contenido_del_resguardo Resguardo_de_datos::Espera(Avance& avance) {
  {
    const std::lock_guard<std::mutex> bloqueo(mutex_);
    // Under the mutex, Avanza on the backup's thread calls either no function or the whole new
    // one.
    al_avanzar_ = avance.Al_avanzar;
  }
  // Tells at once how far the backup got before anyone listened.
  if (avance.Al_avanzar) avance.Al_avanzar(porcentaje_);
  while (!terminado_) {
    // Polled every 20 ms: the user's stop reaches the archiver through avance_.
    if (avance.Cancelar) avance_.Cancelar = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (hilo_.joinable()) hilo_.join();
  if (fallo_) std::rethrow_exception(fallo_);
  return *hecho_;
}

void Resguardo_de_datos::Avanza(int porcentaje) {
  // Stored before taking the lock, so Espera's first report reads the latest figure even while no
  // one is listening.
  porcentaje_ = porcentaje;
  const std::lock_guard<std::mutex> bloqueo(mutex_);
  if (al_avanzar_) al_avanzar_(porcentaje);
}

void Resguardo_de_datos::Resguarda() {
  if (Al_pasar_por) Al_pasar_por(Punto_de_importacion::Resguardo_empezado);
  // The copies are the first half of the work, their packing the second.
  qint64 total = 0, copiado = 0;
  // Sizes that cannot be read count as 0; with a total of 0 the copies tell no percentage.
  for (const QString& nombre : datos_.Archivos()) {
    struct stat estado {};
    if (datos_.Estado(nombre, estado) == 0) total += estado.st_size;
  }
  const auto al_copiar_un_bloque = [&](qint64 bytes) {
    copiado += bytes;
    // The min keeps growing files under 50: 150 bytes of a 200-byte total tells 150 * 50 / 200 =
    // 37.
    if (total > 0) Avanza(int(std::min<qint64>(copiado, total) * 50 / total));
    // False stops the copy once the stop is asked.
    return !avance_.Cancelar;
  };
  std::map<QString, Archivo_visto> copiados;
  if (const Fallo_de_copia fallo = Copia_datos(datos_, copias_, datos_.Archivos(), &copiados, al_copiar_un_bloque);
      fallo.Error != 0) {
    Mira_si_cancelan(avance_);
    Falla_la_copia(disco_, al_resguardar, fallo, carpeta_datos_, provisional_.Ruta() + subcarpeta_de_copias);
  }

  const auto falla = [&](const QString& motivo) { Rechaza(Texto(sin_resguardo) + motivo); };
  const int carpeta = provisional_.Carpeta().Descriptor();
  const QString nuevo = Ruta_heredada(0) + "/" + nombre_del_resguardo;
  // Indexes 0 and 1 of Ruta_heredada match the two descriptors passed, in that order: the staging
  // folder and the copies folder.
  const Resultado_del_archivador empaque = Archivador_del_paso(
      {"a", "-t7z", "-mx0", nuevo, Ruta_heredada(1) + "/*", "-y"}, avance_, {carpeta, copias_.Descriptor()});
  if (empaque.Error_de_arranque) Si_no_arranco(empaque, importar, Texto(sin_cambios));
  Si_fallo_el_disco(empaque, disco_, al_resguardar);
  if (!empaque.Exito()) falla(empaque.Descripcion());

  const Resultado_del_archivador listado = Ejecuta_archivador({"l", "-slt", nuevo}, {}, {carpeta});
  Si_fallo_el_disco(listado, disco_, al_resguardar);
  if (!listado.Exito()) falla(listado.Descripcion());
  Contenido_del_resguardo resguardado = Contenido_listado(listado.Salida);
  // Each copied file must appear in the listing at the size it was copied with; a missing name or
  // another size refuses the backup.
  for (const auto& [nombre, copiado] : copiados) {
    const auto listado_del_archivo = resguardado.find(nombre);
    if (listado_del_archivo == resguardado.end() || listado_del_archivo->second.Tamanio != copiado.Tamanio)
      falla(Texto(resguardo_incompleto).arg(Nombre_para_mostrar(nombre)));
  }
  if (const int error = provisional_.Carpeta().Asienta_archivo(nombre_del_resguardo))
    Falla_el_disco(disco_, al_resguardar, error);
  // Judged on this thread before hecho_ is set, so Sin_deshacer is already filled when Espera
  // returns.
  sin_deshacer_ = Por_que_no_se_importaria();
  hecho_ = std::move(resguardado);
}

QString Resguardo_de_datos::Por_que_no_se_importaria() const {
  struct stat estado {};
  // Without the directory among the copies, the fixed reason is given and nothing is judged.
  if (copias_.Estado(base_de_datos, estado) != 0) return Texto(resguardo_sin_directorio);
  // The copies are packed already: the judgement may roll back a journal
  // among them.
  try {
    return Juzga_el_directorio(copias_.Ruta_propia() + base_de_datos, provisional_.Carpeta()).Motivo;
  } catch (const Error_de_disco& fallo) {
    Falla_el_disco(disco_, al_resguardar, fallo.Error);
  }
}
