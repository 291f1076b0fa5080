#pragma once
// Firmario's pictures, drawn rather than shipped: its emblem and the
// pictures of its commands.
#include <QIcon>
#include <QPixmap>

QPixmap Emblema_de_firmario();
QIcon Icono_nueva_empresa();
QIcon Icono_editar();
QIcon Icono_eliminar();
QIcon Icono_salir();
QIcon Icono_ayuda();
