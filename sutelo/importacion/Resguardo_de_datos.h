#pragma once
// The backup "data_BAK.7z" an import makes of the data files before it
// replaces them: copies of the files packed as they are (stored, the
// fastest way, while every program of the suite waits), in the staging
// folder, where it waits for the exchange (Final_de_importacion.h). Its
// listing must name every file with its size. It is made on a thread of its
// own while the archive is unpacked and its directory written: it needs
// nothing of theirs, and only the exchange needs it done.
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "datos/Carpeta_abierta.h"
#include "importacion/Contenido_del_resguardo.h"
#include "pasos/Avance.h"
#include "pasos/Carpeta_de_trabajo.h"
#include "pasos/Pasos_de_sincronizacion.h"

class Resguardo_de_datos {
public:
  // Starts the backup of the files of the data folder `datos` (none when it
  // is not open) into the staging folder `provisional`, through copies in
  // its folder `copias`; `disco` tells a disk that fails. A data file
  // whose name the backup could not carry back is refused at once, with
  // what to do.
  Resguardo_de_datos(const Carpeta_abierta& datos, const Carpeta_de_trabajo& provisional, const Carpeta_abierta& copias,
                     const QString& carpeta_datos, const Disco_del_comando& disco);
  // Stops it where it still runs, and waits for it.
  ~Resguardo_de_datos();
  Resguardo_de_datos(const Resguardo_de_datos&) = delete;
  Resguardo_de_datos& operator=(const Resguardo_de_datos&) = delete;

  // Waits for it to end, telling its percentage (the copies of the data
  // files, then their packing) to `avance` and passing it the user's stop:
  // what the backup holds. Throws what stopped it, in the import's boxes.
  Contenido_del_resguardo Espera(Avance& avance);
  // Once it ended: why an import of the backup would be refused, in the
  // user's words (Juzga_el_directorio); empty when it would undo this one.
  const QString& Sin_deshacer() const { return sin_deshacer_; }

private:
  void Resguarda();
  QString Por_que_no_se_importaria() const;
  void Avanza(int porcentaje);

  const Carpeta_abierta& datos_;
  const Carpeta_de_trabajo& provisional_;
  const Carpeta_abierta& copias_;
  QString carpeta_datos_;
  Disco_del_comando disco_;
  // Its archiver's; Cancelar stops it.
  Avance avance_;
  // How far it is, and whom to tell once the import waits for it.
  std::atomic<int> porcentaje_{0};
  std::mutex mutex_;
  std::function<void(int)> al_avanzar_;
  std::atomic<bool> terminado_{false};
  std::optional<Contenido_del_resguardo> hecho_;
  QString sin_deshacer_;
  std::exception_ptr fallo_;
  std::thread hilo_;
};
