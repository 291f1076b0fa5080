#pragma once
// libharu's error codes as the report shows them to the user.
#include <hpdf.h>

#include <QString>

// The identifier of libharu's error constant for the code, spelled as the
// library spells it ("HPDF_FILE_OPEN_ERROR"), or "Error desconocido".
QString Nombre_de_error_pdf(HPDF_STATUS codigo);

// Three lines: what failed, the code and detail in decimal, the error's name
// in parentheses.
QString Mensaje_de_error_pdf(HPDF_STATUS codigo, HPDF_STATUS detalle);
