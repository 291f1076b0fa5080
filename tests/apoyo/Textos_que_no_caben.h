#pragma once
// Labels and grid headings whose text the window's typefaces make wider
// than the place drawn for it, so that they show cut or with "…".
#include <QStringList>

class QWidget;

// Each as "text (needs N, has M pixels)"; empty when everything fits.
QStringList Textos_que_no_caben(const QWidget* ventana);
