#pragma once
// An edit with its caption just above it, as the dialogs lay out their fields.
#include "formularios/Controles.h"

// The label goes 16 pixels above the edit's place; returns the edit, named
// by the label (its accessible name, without the colon).
TEdit* Edit_con_rotulo(QWidget* padre, const QString& rotulo, const QRect& lugar, TLabel*& etiqueta);
