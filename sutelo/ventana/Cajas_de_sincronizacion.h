#pragma once
// The boxes the launcher shows about its export and import: their success,
// their cancel, their failure, and what its start did about killed ones.
#include <QString>

class Exportacion;
class Fallo_de_sincronizacion;
class QWidget;
struct Importacion_hecha;
struct Restos_de_sincronizacion;

// The export's success, and what of the data folder it left out, by path.
QString Texto_de_la_exportacion(const Exportacion& exportacion, const QString& carpeta_datos);

// The import's success: where the backup is, and what of the old data
// folder stayed aside, with what it is and what to do with it.
QString Texto_de_la_importacion(const Importacion_hecha& hecha, const QString& carpeta_datos);

// The import stopped by the user, the data as they were.
void Avisa_la_importacion_cancelada(QWidget* ventana);

// The import of `archivo` not made, for it finished an earlier, killed one
// first: what it finished, in the boxes of Sutelo's start, and then that
// the chosen archive may be imported again, the backup of the data of
// before the killed import then replaced (beside `carpeta_datos`).
void Avisa_la_importacion_no_hecha(QWidget* ventana, const Restos_de_sincronizacion& terminados, const QString& archivo,
                                   const QString& carpeta_datos);

// The boxes of a command that failed, in their order.
void Muestra_el_fallo(QWidget* ventana, const Fallo_de_sincronizacion& fallo);

// What Sutelo's start did about commands that were killed: the imports it
// finished, and the folders it could not remove because they hold what no
// backup holds, or more than those commands make.
void Avisa_de_restos(QWidget* ventana, const Restos_de_sincronizacion& restos);
