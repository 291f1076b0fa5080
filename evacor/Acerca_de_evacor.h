#pragma once
// Evacor's About box: its layout, texts and emblem.
#include "ABOUT.h"

Disenio_de_acerca_de Acerca_de_evacor();
