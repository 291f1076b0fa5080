#pragma once
// Opens a PDF that the program has just written in the desktop's PDF reader.
#include <QString>

// Gives the file system a moment (at most 100 ms) to show the new file, then
// asks the desktop for its default application for PDF files ("xdg-mime
// query default application/pdf"; an empty answer means none) and hands
// the file to "xdg-open". True when the reader was started; false with the reason, in
// Spanish, in `mensaje`, which is left alone on success.
bool Abrir_pdf(const QString& ruta, QString& mensaje);
