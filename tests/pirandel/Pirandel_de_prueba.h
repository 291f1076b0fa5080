#pragma once
// Pirandel's main window as the checks that both programs' windows share
// drive it (Ventana_de_estudio_de_prueba.h).
#include "UInterfaz.h"
#include "Ventana_de_estudio_de_prueba.h"

inline const Programa_de_estudio pirandel{
    "Pirandel",
    "qf",
    [](const QStringList& argumentos) { return Abre_ventana<TFInterfaz>(argumentos); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).AbrirArchivo->trigger(); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).GenerarInforme->trigger(); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).GuardarExecute(nullptr); },
    [](TVentana_de_estudio& v) { dynamic_cast<TFInterfaz&>(v).BBDEmpresas->Click(); }};
