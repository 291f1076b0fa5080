#pragma once
// The regulation's specific fire-protection conditions by number: the
// construction conditions C 1 to C 11 and the extinction conditions E 1 to
// E 13, for the chooser that shows the text of a picked code. Fixed data:
// studies store only the codes.
#include <QMap>
#include <QString>

// Keys 1 to 11; value() of any other key is empty.
const QMap<int, QString>& Condiciones_de_construccion();
// Keys 1 to 13, and 0 for the note that sends a deposit of flammables to
// its own rules; value() of any other key is empty.
const QMap<int, QString>& Condiciones_de_extincion();
