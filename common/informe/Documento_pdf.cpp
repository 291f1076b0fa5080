#include "informe/Documento_pdf.h"

#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "informe/Errores_pdf.h"

namespace {

[[noreturn]] void Falla(HPDF_STATUS codigo, int error) {
  throw Exception(Mensaje_de_error_pdf(codigo, static_cast<HPDF_STATUS>(error)));
}

}  // namespace

Documento_pdf::Documento_pdf() : documento_(HPDF_New(&Manejador_de_errores_pdf, this)) {
  if (!documento_) throw Exception("Error al crear el objeto pdf.\n");
}

Documento_pdf::~Documento_pdf() { HPDF_Free(documento_); }

void Documento_pdf::Describe(const std::string& creador, const std::string& titulo) const {
  HPDF_SetInfoAttr(documento_, HPDF_INFO_CREATOR, creador.c_str());
  HPDF_SetInfoAttr(documento_, HPDF_INFO_TITLE, titulo.c_str());
  HPDF_SetCompressionMode(documento_, HPDF_COMP_ALL);
  Comprueba();
}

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
  try {
    Escribe_archivo_seguro(ruta, contenido);
  } catch (const EEscritura& falla) {
    // Told with libharu's codes, as when libharu writes a file itself.
    Falla(falla.Paso == EEscritura::Etapa::Apertura ? HPDF_FILE_OPEN_ERROR : HPDF_FILE_IO_ERROR, falla.Error);
  }
}

void Documento_pdf::Manejador_de_errores_pdf(HPDF_STATUS codigo, HPDF_STATUS detalle, void* documento) noexcept {
  auto* propio = static_cast<Documento_pdf*>(documento);
  if (propio->codigo_ != HPDF_OK) return;
  propio->codigo_ = codigo;
  propio->detalle_ = detalle;
}
