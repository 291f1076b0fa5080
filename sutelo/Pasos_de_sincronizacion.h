#pragma once
// What the export and the import share: their boxes' captions and common
// texts, and the archiver run as one of their steps.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "Avance.h"
#include "Sincronizacion.h"
#include "datos/Archivador.h"

inline constexpr const char* base_de_datos = "orvanta.sqlite";
inline constexpr const char* exportar = "Exportar";
inline constexpr const char* importar = "Importar";
inline constexpr const char* copia_fallida =
    "Se ha producido un error al intentar copiar los archivos; con mensaje:\n";

QString Texto(const char* texto);
QString Texto(const std::string& texto);
// Bytes as a box writes them, in MB with one decimal: 1.834,6.
QString Megabytes(qint64 bytes);

// Stops the command, with nothing changed, when the user asked to.
void Mira_si_cancelan(const Avance& avance);

// Runs the archiver for a step, its percentage told as it goes; it reaches
// the folders `carpetas` by Ruta_heredada. Throws Sincronizacion_cancelada
// when the user stops it.
Resultado_del_archivador Archivador_del_paso(const QStringList& argumentos, Avance& avance,
                                             const std::vector<int>& carpetas = {});

// An archiver that did not start, in the command's words: that "7za" is
// missing, or Sutelo's start-error box naming it; `final` follows the text.
void Si_no_arranco(const Resultado_del_archivador& resultado, const char* titulo, const QString& final = {});

// The export's working folders in the temporary folder are named so.
inline constexpr const char* prefijo_de_trabajo = "Daduvorez_u_Zezorer-";
