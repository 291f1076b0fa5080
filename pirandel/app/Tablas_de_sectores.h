#pragma once
// The sector part of Pirandel's report: the materials of every sector (when
// the study includes them) and the ruled tables of risk grade, fire load,
// extinguisher potential and fire resistance, situation condition and
// specific conditions.
#include "Proyecto.h"
#include "informe/Hoja_de_informe.h"

// Starts 60 points below the cover's last client line `y`, on the cover
// page, and starts new pages as it needs. Leaves the frame's top at the last
// heading, line or row written. The sectors are the study's rows up to the
// first one without a number; the grid's heading row heads every table.
void Escribe_sectores(Hoja_de_informe& hoja, const Proyecto& estudio, int y);
