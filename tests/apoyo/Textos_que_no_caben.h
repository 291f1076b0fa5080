#pragma once
// Texts of a shown window that its typefaces make larger than the place it
// keeps for them, or that its controls leave out of sight: labels, buttons,
// check boxes, radio buttons, group captions, the line of every edit, grid
// headings, the rows of its lists and of its drop-down lists, which it
// opens for a moment (each row as high as the marks over capitals and the
// tails under the line need), and the items of its menu bar and menus,
// which must also be read in one typeface.
#include <QStringList>
#include <initializer_list>

class QWidget;
class TForm;

// Each as "text (needs W x H, has W x H pixels)"; empty when everything fits.
QStringList Textos_que_no_caben(const QWidget* ventana);

// Shows each dialog in turn and expects every text of it to fit.
void Espera_que_quepan(std::initializer_list<TForm*> dialogos);
