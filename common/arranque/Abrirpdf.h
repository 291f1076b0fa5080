#pragma once
// Opening PDF files (reports, help files) in the desktop's PDF reader.
#include <QString>

#include "arranque/Arranque.h"

// Start codes as the system's shell gives them, the codes of the suite's
// start-error tables: above 32 the document was handed to its reader.
inline constexpr int Documento_abierto = Arrancado;
inline constexpr int Sin_archivo = 2;
inline constexpr int Sin_carpeta = 3;
inline constexpr int Acceso_denegado = 5;
inline constexpr int Sin_aplicacion_asociada = 31;
inline constexpr int Fallo_de_arranque = 1;

// Hands the file to "xdg-open" unless it is missing (Sin_archivo, or
// Sin_carpeta when its folder is missing too), cannot be read
// (Acceso_denegado), or the desktop has no default application for PDF
// files ("xdg-mime query default application/pdf" answers nothing:
// Sin_aplicacion_asociada). Fallo_de_arranque when "xdg-open" cannot be
// started; Documento_abierto when it was.
int Abre_con_lector_de_pdf(const QString& ruta);

// Opens a PDF that the program has just written: gives the file system a
// moment (at most 100 ms) to show the new file, then opens it as above.
// True when the reader was started; false with the reason, in Spanish, in
// `mensaje`, which is left alone on success.
bool Abrir_pdf(const QString& ruta, QString& mensaje);
