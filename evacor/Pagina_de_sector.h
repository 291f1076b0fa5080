#pragma once
// The page of Evacor's report that restates one sector's egress
// calculation and ends with the summary table comparing what is required
// with what there is.
#include <QString>

#include "ResumenSector.h"
#include "informe/Hoja_de_informe.h"

// Begins a page (Nueva_pagina) and writes the sector's summary on it, its
// values printed as the summary holds them; the use's name goes on in
// further lines, 12 apart, that move the lines below down. Returns the
// lower edge of the summary table (Escribe_resumen), which the current page
// holds. A sector without parameters gets its name and the statement that
// they were not entered; one without an occupancy factor, its surfaces and
// the statement that the factor was not entered: neither gets a use, a
// computed value, a table or a verdict, and the baseline of the statement
// is returned.
HPDF_REAL Pagina_de_sector(Hoja_de_informe& hoja, const ResumenSector& resumen);

// The verdict on the number of means of egress: "CUMPLE" when the actual
// number is at least the required one, "NO CUMPLE" when it is less, a
// single blank when either is not a whole number of 0 or more.
QString Dictamen_de_medios(const QString& requeridos, const QString& actuales);
// The verdict on the minimum width, read with either decimal mark: a blank
// when the actual width is no number, else "CUMPLE" when it is at least
// the required one and "NO CUMPLE" when it is less or the required width
// is no number.
QString Dictamen_de_ancho(const QString& requerido, const QString& actual);
