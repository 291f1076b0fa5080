#pragma once
// Draws a Windows metafile (".wmf" or ".emf", told apart by content) with
// Debian's libraries for these formats. Runs only inside the program
// Dibuja_metarchivo: the libraries are not trusted with the caller's process.
#include <QByteArray>
#include <QImage>
#include <stdexcept>

// Why a metafile could not be drawn, as UTF-8 text for the user.
class Metarchivo_ilegible : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The metafile at its own size (its frame at 96 pixels per inch) on white.
// Throws Metarchivo_ilegible for bytes the libraries cannot read and for a
// picture beyond the drawer's limits.
QImage Pinta_metarchivo(const QByteArray& datos);
