#pragma once
// Studies built in code for the report's tests and its benchmark.
#include "Proyecto.h"

// Sectors 1 to `sectores`, each with its row filled as the sector dialog
// fills it and its block as the dialog writes it, two materials per sector
// ("Madera" and "Papel"), conditions in every other sector.
Proyecto Estudio_con_sectores(int sectores);

// The row and block of sector `numero` named `nombre`, with the materials
// given as "name|weight".
void Agrega_sector(Proyecto& estudio, int numero, const QString& nombre, const QStringList& materias,
                   const QString& condiciones = {});
