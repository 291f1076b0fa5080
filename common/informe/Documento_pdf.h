#pragma once
// A libharu document owned by one report from its creation to its release.
//
// libharu calls its error handler from inside its C code, where an exception
// must never pass; so the handler only records the error, and the report
// checks right after the calls with Comprueba, which throws.
#include <hpdf.h>

#include <QString>
#include <string>

class Documento_pdf {
public:
  // Throws Exception when libharu cannot create a document.
  Documento_pdf();
  ~Documento_pdf();
  Documento_pdf(const Documento_pdf&) = delete;
  Documento_pdf& operator=(const Documento_pdf&) = delete;

  HPDF_Doc Handle() const { return documento_; }

  // The document's creator and title (single-byte texts, see
  // Convierte_a_string), and every stream compressed.
  void Describe(const std::string& creador, const std::string& titulo) const;

  // Throws Exception with the message of the first error libharu raised in
  // this document (Mensaje_de_error_pdf). A call that returned a failure
  // status without raising one is reported by passing that status.
  void Comprueba(HPDF_STATUS estado = HPDF_OK) const;

  // Writes the document to a new file beside `ruta` and renames it into
  // place: `ruta` holds either what it held before or the whole document,
  // never a part; a file replaced keeps its permissions. Throws Exception
  // with libharu's message (HPDF_FILE_OPEN_ERROR, HPDF_FILE_IO_ERROR with
  // the system's error number as the detail).
  void Guarda(const QString& ruta) const;

private:
  // The error handler given to libharu: it records, never throws.
  static void Manejador_de_errores_pdf(HPDF_STATUS codigo, HPDF_STATUS detalle, void* documento) noexcept;

  // The first error is the cause; any later one follows from it.
  HPDF_STATUS codigo_ = HPDF_OK;
  HPDF_STATUS detalle_ = 0;
  HPDF_Doc documento_;
};
