#pragma once
// The access keys that the class library gave menus of its own accord, so
// that every menu opens with Alt and a letter and every item is chosen by a
// letter. A caption written with "&" keeps its letter; each other caption
// takes the first of its letters that no sibling has taken, those written
// with "&" being taken first. Only keys typed without a dead key count (A
// to Z and 0 to 9, as the class library's did); separators, and captions
// without a free letter, get none.
#include <QStringList>

class QWidget;

// The captions, siblings in their order, with the added "&"s.
QStringList Con_teclas_de_acceso(const QStringList& captions);

// Gives the items of the menu bar or menu, and of every menu they open,
// their access keys, and keeps them as items are added, removed or given a
// new caption: the added "&" is never taken for one the program wrote.
void Da_teclas_de_acceso(QWidget* barra_o_menu);
