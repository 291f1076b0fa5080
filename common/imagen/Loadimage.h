#pragma once
// Pictures of a study: read from a file of any supported kind, and shown in
// an image control shrunk to fit.
#include <QImage>
#include <QString>
#include <stdexcept>
#include <stop_token>
#include <utility>

class TImage;

// A picture file whose kind the program cannot read.
class ImageFormatException : public std::runtime_error {
public:
  ImageFormatException() : std::runtime_error("Unsupported image file format.") {}
  const char* what() const noexcept override { return "Image Format Exception"; }
};

// The picture at its full pixel size, transparent areas over white. The kind
// is taken from the extension, in any letter case: .gif, .jpg, .jpeg, .png,
// .bmp, .tif, .tiff, and the Windows metafiles .wmf and .emf (drawn at their
// own size on white, see Carga_metarchivo). An empty path gives an empty
// picture. Throws ImageFormatException for any other extension and Exception
// for a file that cannot be read as its kind. A stop asked for through
// `parada` ends the drawing of a metafile at once, with Exception.
QImage Carga_imagen(const QString& ruta, std::stop_token parada = {});

// Shows the picture in the control, shrunk to fit with its proportions (never
// enlarged), centred across and at the top, on white. Returns the picture's
// own width and height.
std::pair<int, int> Muestra_imagen_en_control(const QImage& imagen, TImage* control);
