/*
 * Tests Mensaje_error_ejecucion, which builds a message from a launch code and a program path, and
 * Codigo_error_ejecucion, which maps an errno value to one of those codes. It also tests
 * Directorio_empresas, which starts the Firmario found in a given folder. The fixture writes a
 * fake Firmario with chosen content and permissions into a test folder. The launch tests watch a
 * marker file the fake program writes and read its parent from /proc. When the system refuses the
 * start, they compare the thrown single-byte text with the expected path and reason.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cerrno>

#include "Entorno_de_prueba.h"
#include "Espera_de_prueba.h"
#include "arranque/Directorioempresas.h"
#include "base/Codificacion.h"

namespace {

// The text every code without an entry of its own falls back to; 1, 13, 25 and -1 below all get
// it.
const QString general = "Error en la ejecución del programa solicitado.\nSe recomienda volver a instalar el sistema.";

struct Caso_de_mensaje {
  int codigo;
  QString texto;
};

// Each code in the table gives its own sentence after the bracketed path and a line break. Codes 2
// and 28 to 32 carry no reinstall advice, while 3, 11 and 27 do.
TEST(Mensaje_error_ejecucion, GivesThePathAndTheTextOfTheCode) {
  const Caso_de_mensaje casos[] = {
      {0, "El sistema no dispone de la memoria o los recursos necesarios para esta operación."},
      {2, "El programa invocado no se encuentra en la ruta especificada. "},
      {3, "No se ha encontrado la ruta especificada.\nSe recomienda volver a instalar el sistema."},
      {5, "El sistema operativo niega el permiso para acceder al programa."},
      {8, "No hay suficiente memoria para completar la operación."},
      {11, "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar el sistema."},
      {26, "Ha ocurrido un error de acceso compartido."},
      {27, "El nombre del programa está incompleto o es inválido.\nSe recomienda volver a instalar el sistema."},
      {28, "La transacción DDE no pudo completarse debido a que se excedió el tiempo de la petición."},
      {29, "La transacción DDE ha fallado."},
      {30, "La transacción dinámica DDE no se ha podido ejecutar debido a otra transacción se encuentra en proceso."},
      {31,
       "No hay ninguna aplicación asociada la extención del archivo.\nO se ha intentado imprimir un archivo que no es "
       "imprimible."},
      {32, "No se ha encontrado la DLL especificada."},
      {1, general},
      {13, general},
      {25, general},
      {-1, general},
  };
  for (const Caso_de_mensaje& caso : casos)
    EXPECT_EQ(Mensaje_error_ejecucion(caso.codigo, "C:\\X\\Firmario.exe"), "[C:\\X\\Firmario.exe]\n" + caso.texto)
        << caso.codigo;
  // Codes 33 and above count as a successful start, so 33 and 42 both give "OK" with no path.
  EXPECT_EQ(Mensaje_error_ejecucion(33, "/opt/Firmario"), "OK");
  EXPECT_EQ(Mensaje_error_ejecucion(42, "/opt/Firmario"), "OK");
}

// Several errno values share a code: ENOTDIR and ELOOP both mean a bad path (3), EACCES and EPERM
// a refused permission (5), EAGAIN and EMFILE a lack of resources (0).
TEST(Codigo_error_ejecucion, TakesTheSystemsReasonToTheTablesCase) {
  const struct {
    int error;
    int codigo;
  } casos[] = {{ENOENT, 2}, {ENOTDIR, 3}, {ELOOP, 3},  {EACCES, 5},   {EPERM, 5},
               {ENOMEM, 8}, {EAGAIN, 0},  {EMFILE, 0}, {ENOEXEC, 11}, {ETXTBSY, 26}};
  for (const auto& caso : casos) EXPECT_EQ(Codigo_error_ejecucion(caso.error), caso.codigo) << caso.error;
  // An errno with no entry, such as EIO, ends up in the general text once passed through both
  // functions.
  EXPECT_EQ(Mensaje_error_ejecucion(Codigo_error_ejecucion(EIO), "p"), "[p]\n" + general);
}

class Directorio_empresas_ : public ::testing::Test {
protected:
  // A "Firmario" with the given content and permissions in a folder of its own.
  QString Pon_firmario(const QByteArray& contenido, QFile::Permissions permisos,
                       const QString& carpeta_relativa = "programas") {
    // Returns the folder, not the file, because Directorio_empresas is given the folder and looks
    // for "Firmario" inside it.
    const QString carpeta_de_programas = carpeta.Ruta(carpeta_relativa);
    QDir().mkpath(carpeta_de_programas);
    QFile programa(carpeta_de_programas + "/Firmario");
    EXPECT_TRUE(programa.open(QIODevice::WriteOnly));
    programa.write(contenido);
    programa.close();
    // The permissions are set after writing, so a file without write permission can still be
    // created here first.
    programa.setPermissions(permisos);
    return carpeta_de_programas;
  }

  // What the fake Firmario wrote, once it is there; nothing, with the test
  // failed, when it never came.
  QByteArray Espera_marca() {
    // An empty result is what the callers check for; Espera_que has already failed the test by
    // then.
    if (!Espera_que([&] { return QFile::exists(marca); }, "Firmario did not start")) return {};
    QFile archivo(marca);
    archivo.open(QIODevice::ReadOnly);
    return archivo.readAll().trimmed();
  }

  // Writes its process id where the test looks, then goes on running.
  QByteArray Guion_que_sigue() const {
    // The pid goes to a temporary file that is then renamed, so the marker never appears half
    // written. exec keeps the same pid while the script sleeps 30 seconds, long enough for the
    // test to read /proc and end the process.
    return QString("#!/bin/sh\necho $$ > '%1.tmp'\nmv '%1.tmp' '%1'\nexec sleep 30\n").arg(marca).toUtf8();
  }

  static constexpr QFile::Permissions ejecutable =
      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup;

  Carpeta_de_prueba carpeta;
  // Built from carpeta, which is declared first and so is constructed before this member.
  QString marca = carpeta.Ruta("arrancado");
};

TEST_F(Directorio_empresas_, StartsFirmarioDetachedWithoutWaitingForIt) {
  const QString programas = Pon_firmario(Guion_que_sigue(), ejecutable);
  QElapsedTimer reloj;
  reloj.start();
  Directorio_empresas(programas);
  // Well under the script's 30-second sleep, so Directorio_empresas did not wait for the program
  // to end.
  EXPECT_LT(reloj.elapsed(), 10000);
  const QByteArray pid = Espera_marca();
  ASSERT_FALSE(pid.isEmpty());

  // Its parent is not this program: nothing of ours waits for it or is
  // left behind when it ends.
  QFile estado("/proc/" + pid + "/stat");
  ASSERT_TRUE(estado.open(QIODevice::ReadOnly));
  // The command name in parentheses may hold spaces, so the fields are split after the last ')'.
  // Field 0 is then the state and field 1 the parent pid.
  const QList<QByteArray> campos = estado.readAll().split(')').last().trimmed().split(' ');
  EXPECT_NE(campos.value(1).toLongLong(), static_cast<long long>(::getpid()));
  ::kill(pid.toInt(), SIGTERM);
}

TEST_F(Directorio_empresas_, NothingHappensWithoutAProgramFile) {
  EXPECT_NO_THROW(Directorio_empresas(carpeta.Ruta("ninguna")));
  // Directorio_empresas must treat a directory named Firmario as no program, without throwing.
  QDir().mkpath(carpeta.Ruta("programas/Firmario"));  // a folder by that name is no program
  EXPECT_NO_THROW(Directorio_empresas(carpeta.Ruta("programas")));
}

TEST_F(Directorio_empresas_, AStartTheSystemRefusesThrowsThePathAndTheReason) {
  const struct {
    const char* caso;
    QByteArray contenido;
    QFile::Permissions permisos;
    QString texto;
  } casos[] = {
      {"not executable", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner,
       "El sistema operativo niega el permiso para acceder al programa."},
      {"no program format",
       QByteArray("\x7f"
                  "ELF garbage",
                  12),
       ejecutable,
       "El programa invocado ha sufrido daños a su estructura.\nSe recomienda volver a instalar el sistema."},
      {"missing interpreter", "#!/no/such/shell\n", ejecutable,
       "El programa invocado no se encuentra en la ruta especificada. "},
  };
  for (const auto& caso : casos) {
    const QString programas = Pon_firmario(caso.contenido, caso.permisos);
    // Mensaje_de runs the call and returns what it threw; Desde_1252 turns those single bytes back
    // into a QString for comparison.
    const std::string mensaje = Mensaje_de([&] { Directorio_empresas(programas); });
    EXPECT_EQ(Desde_1252(mensaje), "[" + programas + "/Firmario]\n" + caso.texto) << caso.caso;
  }
}

TEST_F(Directorio_empresas_, TheThrownTextIsSingleByte) {
  // The folder name holds ñ, which has a single-byte form, and Ω, which does not. ReadOwner alone
  // makes the start fail with a permission error.
  const QString programas = Pon_firmario("#!/bin/sh\n", QFile::ReadOwner, "Programas ñ Ω");
  const std::string mensaje = Mensaje_de([&] { Directorio_empresas(programas); });
  // ñ is written as one byte and Ω, with no single-byte form, as '?'.
  EXPECT_NE(mensaje.find("Programas \xF1 ?/Firmario]\n"), std::string::npos) << mensaje;
  EXPECT_NE(mensaje.find("El sistema operativo niega el permiso"), std::string::npos) << mensaje;
}

}  // namespace
