#pragma once
// The forms ask for the Windows typefaces they were drawn with ("Segoe
// UI", "Tahoma", "Verdana", "Arial"). Each name is mapped once, at start, to
// a face of Debian's packages of the same widths where there is one
// (Wine's Tahoma, Liberation Sans for Arial) or of close widths (Carlito
// for Segoe UI, DejaVu Sans for Verdana), so that labels and headings fit
// the places drawn for them and no fallback search is made.
void Prepara_fuentes_de_windows();
