#pragma once
// The first page of Pirandel's report: the framed title and the client data.
#include "Hoja_de_informe.h"
#include "Proyecto.h"

// Adds the first page with the title block and one line for each client
// field that is filled in, the current font being Helvetica-Bold. Returns
// the height of the last client line, or of the first one (591 on A4) when
// none is written; the sector part goes on from there on the same page.
int Escribe_portada(Hoja_de_informe& hoja, const Proyecto& estudio);
