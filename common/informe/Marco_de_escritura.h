#pragma once
// Where a report writes: left and right are the edges of the text or table
// cell being written, top is the height of the next line (the text cursor),
// bottom the lower edge of the last line or row written. Points from the
// page's lower left corner.
#include <hpdf.h>

using Marco_de_escritura = HPDF_Rect;  // left, bottom, right, top
