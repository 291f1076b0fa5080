#pragma once
// Sutelo's About box: its layout, texts and emblem.
#include "dialogos/ABOUT.h"

Disenio_de_acerca_de Acerca_de_sutelo();
