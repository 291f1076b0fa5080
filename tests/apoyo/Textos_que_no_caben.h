#pragma once
// Labels and grid headings whose text the window's typefaces make wider
// than the place drawn for it, so that they show cut or with "…".
#include <QStringList>
#include <initializer_list>

class QWidget;
class TForm;

// Each as "text (needs N, has M pixels)"; empty when everything fits.
QStringList Textos_que_no_caben(const QWidget* ventana);

// Shows each dialog in turn and expects every text of it to fit.
void Espera_que_quepan(std::initializer_list<TForm*> dialogos);
