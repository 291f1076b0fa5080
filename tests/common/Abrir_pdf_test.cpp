/*
 * Tests the two ways of opening a PDF, Abrir_pdf and Abre_con_lector_de_pdf, against a fake reader
 * (Lector_falso) that records each file handed to it and a fake desktop setting (Mime_falso) that
 * names the default PDF application, or none when given an empty name. Abrir_pdf gives a bool and
 * writes a message only on failure; Abre_con_lector_de_pdf gives one of the start codes. A missing
 * path is reported only after a wait of at least 90 ms, and a file that appears during that wait
 * is opened.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <chrono>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

#include "Entorno_de_prueba.h"
#include "Lector_falso.h"
#include "Mime_falso.h"
#include "arranque/Abrirpdf.h"

// Older C libraries name the thread a timer signals only by its member.
#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace {

// The whole text is compared, including its CRLF line breaks.
const QString sin_lector = QString::fromUtf8(
    "Para poder abrir el archivo es necesario tener instalado algún programa lector de archivos PDF.\r\n\r\n"
    "Puede instalar uno desde los paquetes de su distribución de Linux, con el gestor de programas del sistema, y "
    "volver a intentarlo.");

// Only the PDF header is written: the code under test needs the file to exist, not to be a
// readable document. The ASSERT here returns from Crea only, not from the test.
void Crea(const QString& ruta) {
  QFile archivo(ruta);
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write("%PDF-1.3\n");
}

// The handler below can only use what is already at hand.
char ruta_de_archivo_tardio[4096];

// Runs as the signal handler, so it uses only open, write and close on the path copied beforehand.
// If open fails, no file appears and the waiting test fails.
void Crea_archivo_tardio(int) {
  const int descriptor = ::open(ruta_de_archivo_tardio, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0) return;
  // The size minus one leaves out the string's terminating null, so exactly the nine header bytes
  // are written.
  static const char cabecera[] = "%PDF-1.3\n";
  [[maybe_unused]] const ssize_t escritos = ::write(descriptor, cabecera, sizeof cabecera - 1);
  ::close(descriptor);
}

// A file that the test's own thread writes a while after this is made,
// whatever it is doing then: a timer of the kernel's signals that thread,
// interrupting its sleep. The thread cannot run far before it answers the
// signal, so a file awaited for longer than the while is always there
// within the wait, however loaded the machine.
class Archivo_que_aparece {
public:
  // The path goes into the global buffer because the handler can reach nothing else. The EXPECT_LT
  // leaves room for the terminator; a longer path would be cut short by qstrncpy.
  Archivo_que_aparece(const QString& ruta, std::chrono::milliseconds al_cabo_de) {
    const QByteArray nombre = QFile::encodeName(ruta);
    EXPECT_LT(std::size_t(nombre.size()), sizeof ruta_de_archivo_tardio);
    qstrncpy(ruta_de_archivo_tardio, nombre.constData(), sizeof ruta_de_archivo_tardio);
    struct sigaction accion {};
    accion.sa_handler = Crea_archivo_tardio;
    // With SA_RESTART, a system call that the signal interrupts starts again rather than failing
    // with EINTR in the code under test.
    accion.sa_flags = SA_RESTART;
    sigemptyset(&accion.sa_mask);
    EXPECT_EQ(sigaction(senal, &accion, &anterior_), 0);
    sigevent aviso{};
    // SIGEV_THREAD_ID sends the signal to the calling thread, the one sleeping inside Abrir_pdf,
    // rather than to any thread of the process.
    aviso.sigev_notify = SIGEV_THREAD_ID;
    aviso.sigev_signo = senal;
    aviso.sigev_notify_thread_id = ::gettid();
    EXPECT_EQ(timer_create(CLOCK_MONOTONIC, &aviso, &reloj_), 0);
    itimerspec cuando{};
    // Only it_value is set and it_interval stays zero, so the timer fires once; 30 ms gives
    // 30000000 ns.
    cuando.it_value.tv_nsec = std::chrono::nanoseconds(al_cabo_de).count();
    EXPECT_EQ(timer_settime(reloj_, 0, &cuando, nullptr), 0);
  }
  // The timer is deleted before the earlier handler is put back, so no new signal is raised once
  // that handler is restored.
  ~Archivo_que_aparece() {
    timer_delete(reloj_);
    sigaction(senal, &anterior_, nullptr);
  }

private:
  static constexpr int senal = SIGUSR2;
  struct sigaction anterior_ {};
  timer_t reloj_{};
};

// The reader is declared after the folder because it is built from the folder's path, and members
// are initialised in declaration order.
class Abrir_pdf_ : public ::testing::Test {
protected:
  Carpeta_de_prueba carpeta;
  Lector_falso lector{carpeta.Ruta()};
};

TEST_F(Abrir_pdf_, AWrittenFileGoesToTheReaderAndTheMessageIsLeftAlone) {
  Mime_falso mime(carpeta.Ruta(), "lector.desktop");
  const QString ruta = carpeta.Ruta("Informe de carga ñ.pdf");
  Crea(ruta);
  QString mensaje = "previo";
  // On success the caller's message keeps its earlier value, "previo".
  EXPECT_TRUE(Abrir_pdf(ruta, mensaje));
  EXPECT_EQ(mensaje, "previo");
  EXPECT_EQ(lector.Abiertos(), QStringList{ruta});
}

TEST_F(Abrir_pdf_, WithoutADefaultPdfApplicationTheReaderIsNotStarted) {
  Mime_falso mime(carpeta.Ruta(), "");
  const QString ruta = carpeta.Ruta("informe.pdf");
  Crea(ruta);
  QString mensaje;
  EXPECT_FALSE(Abrir_pdf(ruta, mensaje));
  EXPECT_EQ(mensaje, sin_lector);
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Abrir_pdf_, WhenTheDesktopCannotBeAskedTheFileIsStillHandedToTheReader) {
  // Nothing on PATH but the fake reader: there is no xdg-mime to ask.
  const QByteArray path = qgetenv("PATH");
  // PATH is cut to the folder where xdg-open is found, which is the fake reader's. It is restored
  // right after the call, before the checks run.
  qputenv("PATH", QFile::encodeName(QFileInfo(QStandardPaths::findExecutable("xdg-open")).path()));
  const QString ruta = carpeta.Ruta("informe.pdf");
  Crea(ruta);
  QString mensaje;
  const bool abierto = Abrir_pdf(ruta, mensaje);
  qputenv("PATH", path);
  EXPECT_TRUE(abierto) << mensaje.toStdString();
  EXPECT_EQ(lector.Abiertos(), QStringList{ruta});
}

TEST_F(Abrir_pdf_, AMissingFileOrFolderIsNamedAfterAShortWait) {
  Mime_falso mime(carpeta.Ruta(), "lector.desktop");
  struct Caso {
    QString ruta, mensaje;
  };
  // For a missing folder the message names the folder, with its trailing slash, rather than the
  // file.
  const Caso casos[] = {
      {carpeta.Ruta("falta.pdf"), QString::fromUtf8("No se encontró el archivo ") + carpeta.Ruta("falta.pdf")},
      {carpeta.Ruta("no-hay/falta.pdf"),
       QString::fromUtf8("No se encontró la ruta especificada: ") + carpeta.Ruta("no-hay/")},
  };
  for (const Caso& caso : casos) {
    QElapsedTimer reloj;
    reloj.start();
    QString mensaje;
    EXPECT_FALSE(Abrir_pdf(caso.ruta, mensaje));
    EXPECT_EQ(mensaje, caso.mensaje);
    // Each failure comes only after the wait, here at least 90 ms.
    EXPECT_GE(reloj.elapsed(), 90);
  }
  EXPECT_TRUE(lector.Abiertos_hasta_aqui().isEmpty());
}

TEST_F(Abrir_pdf_, AFileThatAppearsWhileWaitingIsOpened) {
  Mime_falso mime(carpeta.Ruta(), "lector.desktop");
  const QString ruta = carpeta.Ruta("tardio.pdf");
  // The file appears 30 ms after the call starts, well inside the wait of at least 90 ms, so it is
  // found and opened.
  Archivo_que_aparece tardio(ruta, std::chrono::milliseconds(30));
  QString mensaje;
  EXPECT_TRUE(Abrir_pdf(ruta, mensaje)) << mensaje.toStdString();
  EXPECT_EQ(lector.Abiertos(), QStringList{ruta});
}

TEST_F(Abrir_pdf_, TheOpeningAnswersWithTheShellsStartCodes) {
  Crea(carpeta.Ruta("ayuda.pdf"));
  Crea(carpeta.Ruta("cerrado.pdf"));
  // The file is made write-only for its owner. hay_permisos is false when the tests run as root,
  // which reads the file anyway, and the refused case is then skipped.
  QFile::setPermissions(carpeta.Ruta("cerrado.pdf"), QFileDevice::WriteOwner);
  const bool hay_permisos = !QFileInfo(carpeta.Ruta("cerrado.pdf")).isReadable();  // root reads it all the same
  struct Caso {
    QString ruta;
    QString aplicacion;  // the desktop's PDF reader; none when empty
    int codigo;
  };
  const Caso casos[] = {
      {carpeta.Ruta("falta.pdf"), "lector.desktop", Sin_archivo},
      {carpeta.Ruta("no-hay/falta.pdf"), "lector.desktop", Sin_carpeta},
      {carpeta.Ruta("falta.pdf"), "", Sin_archivo},  // the file is looked for first
      {carpeta.Ruta("ayuda.pdf"), "", Sin_aplicacion_asociada},
      {carpeta.Ruta("ayuda.pdf"), "lector.desktop", Documento_abierto},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.ruta.toStdString() + " / " + caso.aplicacion.toStdString());
    Mime_falso mime(carpeta.Ruta(), caso.aplicacion);
    EXPECT_EQ(Abre_con_lector_de_pdf(caso.ruta), caso.codigo);
  }
  if (hay_permisos) {
    Mime_falso mime(carpeta.Ruta(), "lector.desktop");
    EXPECT_EQ(Abre_con_lector_de_pdf(carpeta.Ruta("cerrado.pdf")), Acceso_denegado);
  }
  // Across all the cases, only ayuda.pdf reached the reader, and only once.
  EXPECT_EQ(lector.Abiertos(), QStringList{carpeta.Ruta("ayuda.pdf")});
}

}  // namespace
