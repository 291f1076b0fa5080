#pragma once
// A program's start takes the data folder (Toma_carpeta_de_datos) and tells
// the user what it did about an import that was interrupted.
#include <QWidget>

class Bloqueo_de_datos;

// The box, owned by the window, only when there is something to tell.
// Whether the data folder is there to be used: false while an interrupted
// import's set-aside folder waits to be put back, which the box has said.
bool Toma_carpeta_de_datos_avisando(QWidget* ventana, Bloqueo_de_datos& bloqueo);
