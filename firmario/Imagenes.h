#pragma once
// Firmario's pictures, drawn rather than shipped: its emblem and the
// pictures of its commands (those it shares with the suite's other windows
// are in Iconos.h).
#include <QIcon>
#include <QPixmap>

#include "dialogos/Iconos.h"

QPixmap Emblema_de_firmario();
QIcon Icono_nueva_empresa();
QIcon Icono_editar();
QIcon Icono_eliminar();
