#include "formularios/Fuentes_de_windows.h"

#include <QFont>
#include <QFontDatabase>

namespace {

// Where Debian's package of Wine's fonts puts them, outside the system's
// font folders.
const char* const carpeta_de_wine = "/usr/share/wine/fonts/";

}  // namespace

void Prepara_fuentes_de_windows() {
  bool hay_tahoma = false;
  for (const char* archivo : {"tahoma.ttf", "tahomabd.ttf"})
    hay_tahoma |= QFontDatabase::addApplicationFont(QString(carpeta_de_wine) + archivo) >= 0;
  if (!hay_tahoma) QFont::insertSubstitution("Tahoma", "Liberation Sans");
  QFont::insertSubstitution("Segoe UI", "Carlito");
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
}
