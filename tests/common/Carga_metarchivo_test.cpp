#include "imagen/Carga_metarchivo.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <stop_token>
#include <thread>

#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"

namespace {

// Drawers that misbehave, standing in for the real one: whatever they do,
// the loader refuses the picture in bounded time and leaves no process.
class Dibujante_falso : public ::testing::Test {
 protected:
  // Each call overwrites the same script path, and owner execute permission is needed for it to be
  // run.
  QString Dibujante(const QString& guion) {
    const QString ruta = carpeta.Ruta("dibujante");
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(("#!/bin/sh\n" + guion + "\n").toUtf8());
    archivo.close();
    archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return ruta;
  }
  // The prefix check catches a wrong start; taking the substring from min(...) gives an empty
  // reason instead of std::out_of_range when the message is shorter than the prefix.
  std::string Motivo(const QString& dibujante, int segundos = 10, std::stop_token parada = {}) {
    const std::string mensaje = Mensaje_de([&] { Carga_metarchivo(metarchivo, dibujante, segundos, parada); });
    const std::string prefijo = QString::fromUtf8("No se pudo leer la imagen \"%1\": ").arg(metarchivo).toStdString();
    EXPECT_EQ(mensaje.substr(0, prefijo.size()), prefijo);
    return mensaje.substr(std::min(prefijo.size(), mensaje.size()));
  }

  Carpeta_de_prueba carpeta;
  const QString metarchivo = [this] {
    QFile archivo(carpeta.Ruta("plano.emf"));
    EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
    return archivo.fileName();
  }();
};

TEST_F(Dibujante_falso, AWellFormedAnswerIsThePicture) {
  // A 1 x 1 picture whose one pixel is 0xFF102030.
  const QImage imagen =
      Carga_metarchivo(metarchivo, Dibujante(R"(printf 'VMF1\001\000\000\000\001\000\000\000\060\040\020\377')"), 10);
  ASSERT_EQ(imagen.size(), QSize(1, 1));
  EXPECT_EQ(imagen.pixel(0, 0), qRgb(0x10, 0x20, 0x30));
}

TEST_F(Dibujante_falso, EveryOtherAnswerIsARefusal) {
  const char* incompleta = "el programa que dibuja metarchivos dio una respuesta incompleta";
  const struct {
    const char* guion;
    std::string motivo;
  } casos[] = {
      {"printf 'sin fuentes para el texto'; exit 1", "sin fuentes para el texto"},
      {"exit 1", incompleta},
      {"kill -SEGV $$", "el programa que dibuja metarchivos terminó de forma anormal (señal 11)"},
      // Sizes beyond the limits are refused before anything is allocated.
      {R"(printf 'VMF1\377\377\377\177\001\000\000\000')", incompleta},
      {R"(printf 'VMF1\000\100\000\000\000\100\000\000')", incompleta},
      {R"(printf 'VMF1\002\000\000\000\002\000\000\000abcd')", incompleta},
      {R"(printf 'VMF1\001\000\000\000\001\000\000\000abcdefgh')", incompleta},
      {R"(printf 'VMF1\001\000\000\000\001\000\000\000abcd'; exit 3)", incompleta},
      {"exec yes", incompleta},
  };
  // Each case writes its own script over the previous one before running the loader.
  for (const auto& caso : casos) EXPECT_EQ(Motivo(Dibujante(caso.guion)), caso.motivo) << caso.guion;

  const QString falta = carpeta.Ruta("no_instalado");
  EXPECT_EQ(Motivo(falta), QString::fromUtf8("no se pudo iniciar el programa que dibuja metarchivos \"%1\": "
                                              "No existe el archivo o la carpeta")
                               .arg(falta)
                               .toStdString());
}

TEST_F(Dibujante_falso, ADrawerThatRunsTooLongIsStoppedAtTheLimit) {
  // Each script writes its pid and then sleeps without exiting, after printing nothing, part of a
  // header, or a whole one-pixel answer; all three must hit the 1-second limit well within 3
  // seconds.
  for (const char* guion :
       {"echo $$ > \"$(dirname \"$0\")/pid\"; exec sleep 60",
        R"(echo $$ > "$(dirname "$0")/pid"; printf 'VMF1\001\000\000\000'; exec sleep 60)",
        R"(echo $$ > "$(dirname "$0")/pid"; printf 'VMF1\001\000\000\000\001\000\000\000abcd'; exec sleep 60)"}) {
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(Motivo(Dibujante(guion), 1), "el dibujo tardó más de 1 segundos y se interrumpió") << guion;
    EXPECT_LT(reloj.elapsed(), 3000) << guion;
    QFile pid(carpeta.Ruta("pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly)) << guion;
    // Signal 0 only checks whether the pid exists; a child that has exited but not been reaped
    // still answers, so -1 also shows it was reaped.
    EXPECT_EQ(::kill(pid.readAll().trimmed().toInt(), 0), -1) << "the drawer is gone, reaped: " << guion;
    pid.remove();
  }
}

// A window that no longer wants the picture (another study opened, the
// window closed) stops the drawer at once, long before the time limit.
TEST_F(Dibujante_falso, ADrawingNoLongerWantedStopsTheDrawerAtOnce) {
  const QString pid = carpeta.Ruta("pid");
  std::stop_source parada;
  // Once the drawer has started, as the window would ask at any time.
  std::jthread quien_detiene([&] {
    Espera_que([&] { return QFile::exists(pid); }, "the drawer never started", std::chrono::seconds(10));
    parada.request_stop();
  });
  // The pid is written to a temporary name and then renamed, so the waiting thread never reads a
  // half-written pid file.
  const QString guion = R"sh(cd "$(dirname "$0")"; echo $$ > pid.tmp; mv pid.tmp pid; exec sleep 60)sh";
  QElapsedTimer reloj;
  reloj.start();
  // The 20-second limit and the 5-second bound show that the stop request, not the timeout, ended
  // the drawing.
  EXPECT_EQ(Motivo(Dibujante(guion), 20, parada.get_token()), "el dibujo ya no hacía falta");
  EXPECT_LT(reloj.elapsed(), 5000);
  QFile archivo(pid);
  ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(::kill(archivo.readAll().trimmed().toInt(), 0), -1) << "the drawer is gone, reaped";
}

}  // namespace
