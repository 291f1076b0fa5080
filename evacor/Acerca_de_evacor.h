#pragma once
// Evacor's About box: its layout, texts and emblem, which is also the icon
// of Evacor's windows.
#include <QPixmap>

#include "dialogos/ABOUT.h"

Disenio_de_acerca_de Acerca_de_evacor();
// A white figure running out of a door on a green sign, 129 × 130.
QPixmap Emblema_de_evacor();
