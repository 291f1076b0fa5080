#pragma once
// A program's start takes the data folder (Toma_carpeta_de_datos) and tells
// the user what it did of an import that was interrupted.
#include <QWidget>

class Bloqueo_de_datos;

// The box, owned by the window, only when an interrupted import was found.
void Toma_carpeta_de_datos_avisando(QWidget* ventana, Bloqueo_de_datos& bloqueo);
