#pragma once
// Sutelo's pictures, drawn rather than shipped: its emblem, the pictures of
// the launcher's four buttons (128 × 128) and of its directory command.
#include <QIcon>
#include <QPixmap>

QPixmap Emblema_de_sutelo();
QPixmap Imagen_de_pirandel();
QPixmap Imagen_de_evacor();
QPixmap Imagen_de_presupuestos();
QPixmap Imagen_de_informes();
QIcon Icono_directorio();
