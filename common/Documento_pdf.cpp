#include "Documento_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>

#include "Errores_pdf.h"
#include "base/Excepciones.h"

namespace {

[[noreturn]] void Falla(HPDF_STATUS codigo, int error) {
  throw Exception(Mensaje_de_error_pdf(codigo, static_cast<HPDF_STATUS>(error)));
}

bool Escribe_todo(int archivo, const QByteArray& bytes) {
  for (qsizetype hecho = 0; hecho < bytes.size();) {
    const ssize_t escritos =
        ::write(archivo, bytes.constData() + hecho, static_cast<std::size_t>(bytes.size() - hecho));
    if (escritos < 0 && errno == EINTR) continue;
    if (escritos <= 0) return false;
    hecho += escritos;
  }
  return true;
}

// Writes a new file beside `ruta` and renames it into place. Failures are
// told with libharu's codes, as when libharu writes a file itself.
void Escribe_en_su_lugar(const QString& ruta, const QByteArray& bytes) {
  const QByteArray destino = QFile::encodeName(ruta);
  const QByteArray temporal = destino + "." + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
  const int archivo = ::open(temporal.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (archivo < 0) Falla(HPDF_FILE_OPEN_ERROR, errno);

  struct stat previo {};
  const bool reemplaza = ::stat(destino.constData(), &previo) == 0;
  bool escrito = Escribe_todo(archivo, bytes) && (!reemplaza || ::fchmod(archivo, previo.st_mode & 07777) == 0) &&
                 ::fsync(archivo) == 0;
  int error = errno;
  if (::close(archivo) != 0 && escrito) {
    escrito = false;
    error = errno;
  }
  if (escrito && ::rename(temporal.constData(), destino.constData()) != 0) {
    escrito = false;
    error = errno;
  }
  if (!escrito) {
    ::unlink(temporal.constData());
    Falla(HPDF_FILE_IO_ERROR, error);
  }
}

}  // namespace

Documento_pdf::Documento_pdf() : documento_(HPDF_New(&Manejador_de_errores_pdf, this)) {
  if (!documento_) throw Exception("Error al crear el objeto pdf.\n");
}

Documento_pdf::~Documento_pdf() { HPDF_Free(documento_); }

void Documento_pdf::Comprueba(HPDF_STATUS estado) const {
  if (codigo_ != HPDF_OK) throw Exception(Mensaje_de_error_pdf(codigo_, detalle_));
  if (estado != HPDF_OK) throw Exception(Mensaje_de_error_pdf(estado, 0));
}

void Documento_pdf::Guarda(const QString& ruta) const {
  // libharu's own file writer does not check the last flush: a disk that
  // fills up at the end would give a cut file reported as saved. The
  // document is made in memory and written here, every byte checked.
  Comprueba(HPDF_SaveToStream(documento_));
  QByteArray contenido(static_cast<qsizetype>(HPDF_GetStreamSize(documento_)), Qt::Uninitialized);
  auto leidos = static_cast<HPDF_UINT32>(contenido.size());
  Comprueba(HPDF_ReadFromStream(documento_, reinterpret_cast<HPDF_BYTE*>(contenido.data()), &leidos));
  contenido.truncate(leidos);
  Escribe_en_su_lugar(ruta, contenido);
}

void Documento_pdf::Manejador_de_errores_pdf(HPDF_STATUS codigo, HPDF_STATUS detalle, void* documento) noexcept {
  auto* propio = static_cast<Documento_pdf*>(documento);
  if (propio->codigo_ != HPDF_OK) return;
  propio->codigo_ = codigo;
  propio->detalle_ = detalle;
}
