#pragma once
// Evacor's main window as the checks that both programs' windows share
// drive it (Ventana_de_estudio_de_prueba.h).
#include "UInterfaz.h"
#include "Ventana_de_estudio_de_prueba.h"

inline const Programa_de_estudio evacor{
    "Evacor",
    "me",
    [](const QStringList& argumentos) { return Abre_ventana<TFInterfaz>(argumentos); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).Abrir1->trigger(); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).Exportar1->trigger(); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).Guardar1Click(nullptr); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).BBDEmpresas->Click(); }};
