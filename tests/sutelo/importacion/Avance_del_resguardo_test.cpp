// The backup's step as the progress window shows it while the import waits
// for the backup: its copies of the data files are the first half of the
// bar, their packing the second, and Cancelar stops the copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Espera_de_prueba.h"
#include "Programa_falso.h"
#include "Sincronizacion_de_prueba.h"

namespace {

std::atomic<bool> importacion_esperando{false};

// The percentages the import tells for its backup's step, in order, that
// come from the backup's own thread, each with whether the backup's
// archiver had begun to pack by then. The backup begins its copies only
// once the import waits for it, so that every copy is told; `al_copiar` is
// told each percentage of the copies as it comes.
class Paso_del_resguardo {
public:
  Paso_del_resguardo(Avance& avance, const QString& carpeta, std::function<void(int)> al_copiar)
      : avance_(avance),
        empaquetando_(carpeta + "/empaquetando"),
        archivador_(carpeta, "7za",
                    QString("[ \"$1\" = a ] && [ \"$3\" = -mx0 ] && { touch '%1'; printf '  37%%\\b\\b\\b\\b'; }\n"
                            "exec '%2' \"$@\"\n")
                        .arg(empaquetando_, Archivador_real())),
        al_copiar_(std::move(al_copiar)) {
    QFile::remove(empaquetando_);
    importacion_esperando = false;
    Al_pasar_por = [](Punto_de_importacion punto) {
      if (punto == Punto_de_importacion::Resguardo_empezado)
        Espera_que([] { return importacion_esperando.load(); }, "the import never waited for its backup");
    };
    avance.Al_empezar = [this](Paso paso) {
      if (paso == Paso::Resguardando) hilo_de_la_importacion_ = std::this_thread::get_id();
    };
    avance.Al_avanzar = [this](int porcentaje) {
      // The import's own thread tells where the backup was as it began to
      // wait for it.
      if (std::this_thread::get_id() == hilo_de_la_importacion_.load()) {
        importacion_esperando = true;
        return;
      }
      if (hilo_de_la_importacion_.load() == std::thread::id()) return;
      const bool empaquetando = QFile::exists(empaquetando_);
      dichos_.emplace_back(porcentaje, empaquetando);
      if (!empaquetando) al_copiar_(porcentaje);
    };
  }
  ~Paso_del_resguardo() {
    Al_pasar_por = nullptr;
    avance_.Al_empezar = nullptr;
    avance_.Al_avanzar = nullptr;
  }
  Paso_del_resguardo(const Paso_del_resguardo&) = delete;
  Paso_del_resguardo& operator=(const Paso_del_resguardo&) = delete;

  std::vector<int> De_las_copias() const { return Dichos(false); }
  std::vector<int> Del_empaque() const { return Dichos(true); }

private:
  std::vector<int> Dichos(bool empaquetando) const {
    std::vector<int> porcentajes;
    for (const auto& [porcentaje, empaquetado] : dichos_)
      if (empaquetado == empaquetando) porcentajes.push_back(porcentaje);
    return porcentajes;
  }

  Avance& avance_;
  QString empaquetando_;
  Programa_falso archivador_;
  std::function<void(int)> al_copiar_;
  std::atomic<std::thread::id> hilo_de_la_importacion_;
  std::vector<std::pair<int, bool>> dichos_;
};

// The copies go from 0 to 50 as their bytes are copied, also when a data
// file grew after the backup added up their sizes, and the archiver's 37%
// is 50 + 37 / 2 of the step.
TEST_F(Sincronizacion_, TheBackupsCopiesAreTheFirstHalfOfItsStepAndItsPackingTheSecond) {
  const QString archivo = Exporta_otros_datos();
  const QString registro = datos + "registro.log";
  const struct {
    const char* caso;
    std::function<void()> al_empezar_las_copias;
  } casos[] = {
      {"the files as they were measured", [] {}},
      // Copied last, by its name, after the first block of the first file.
      {"a file that grew before it was copied",
       [&] {
         QFile creciente(registro);
         ASSERT_TRUE(creciente.open(QIODevice::Append));
         ASSERT_EQ(creciente.write(QByteArray(1 << 20, 'm')), 1 << 20);
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    QDir(datos).removeRecursively();
    Llena_datos(datos, "previo");
    Escribe(registro, QByteArray(1 << 20, 'r'));
    bool empezadas = false;
    Paso_del_resguardo paso(avance, carpeta.Ruta(), [&](int) {
      if (!std::exchange(empezadas, true)) caso.al_empezar_las_copias();
    });
    Importa_datos(datos, archivo, avance);

    const std::vector<int> copias = paso.De_las_copias();
    ASSERT_FALSE(copias.empty()) << "no percentage while the files were copied";
    EXPECT_TRUE(std::is_sorted(copias.begin(), copias.end())) << ::testing::PrintToString(copias);
    EXPECT_EQ(copias.back(), 50) << ::testing::PrintToString(copias);
    EXPECT_TRUE(std::any_of(copias.begin(), copias.end(), [](int p) { return p > 0 && p < 50; }))
        << "the bar stood still while the files were copied: " << ::testing::PrintToString(copias);
    const std::vector<int> empaque = paso.Del_empaque();
    ASSERT_FALSE(empaque.empty()) << "no percentage while the copies were packed";
    EXPECT_EQ(empaque.front(), 50 + 37 / 2) << ::testing::PrintToString(empaque);
    EXPECT_TRUE(std::all_of(empaque.begin(), empaque.end(), [](int p) { return p >= 50 && p <= 100; }))
        << ::testing::PrintToString(empaque);
  }
}

// Cancelar while the backup copies the data files stops the copies where
// they are: nothing is packed, the import says it was cancelled, and the
// data and the previous backup stay as they were.
TEST_F(Sincronizacion_, CancelarDuringTheBackupsCopiesStopsThemAndChangesNothing) {
  const QString archivo = Exporta_otros_datos();
  // 128 blocks of the copy.
  Escribe(datos + "registro.log", QByteArray(8 << 20, 'r'));
  previo = Contenido_de(datos);
  int al_cancelar = -1;
  Paso_del_resguardo paso(avance, carpeta.Ruta(), [&](int porcentaje) {
    if (al_cancelar < 0) {
      al_cancelar = porcentaje;
      avance.Cancelar = true;
      return;
    }
    // The import's thread passes the stop on to the backup's every 20 ms:
    // each further block waits, so that the copies cannot reach their end
    // before it had its turn many times over.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  });
  bool cancelada = false;
  std::vector<Caja_de_error> cajas;
  try {
    cajas = Cajas_de([&] { Importa_datos(datos, archivo, avance); });
  } catch (const Sincronizacion_cancelada&) {
    cancelada = true;
  }
  EXPECT_TRUE(cancelada) << (cajas.empty() ? std::string() : cajas[0].Texto.toStdString());
  ASSERT_GE(al_cancelar, 0) << "no percentage while the files were copied";
  EXPECT_LT(paso.De_las_copias().back(), 50) << "the copies went on to their end after Cancelar";
  EXPECT_TRUE(paso.Del_empaque().empty()) << "the copies were packed after Cancelar";
  Sin_cambios();
}

}  // namespace
