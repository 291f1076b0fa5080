#pragma once
// The first page of a report: the framed title over "Informe Técnico" and
// one line for each client field that is filled in.
#include "estudio/Datos_del_cliente.h"
#include "informe/Hoja_de_informe.h"

// What sets one program's cover apart.
struct Portada_de_informe {
  const char* Titulo;  // UTF-8
  // The top of the box of "Informe Técnico", below the top of the page.
  HPDF_REAL Subtitulo_bajo_el_borde;
  // Helvetica at these sizes: the company's line, every other client line.
  HPDF_REAL Tamano_de_empresa;
  HPDF_REAL Tamano_de_cliente;
};

// Adds the first page. The client lines are labelled at x 90 with their
// values at x 240: the company at 591 (on A4) and each later line 15
// lower; an empty field takes no room. A value wider than the room up to
// the right margin goes on in further lines, 15 apart, that move the lines
// below down; one that needs more than three ends in "…". Returns the
// baseline of the last line written, or 591 when none is. The frame is
// left at 70 and 550 under the title block.
int Escribe_portada(Hoja_de_informe& hoja, const Portada_de_informe& portada, const Datos_del_cliente& cliente);
