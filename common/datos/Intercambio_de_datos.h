#pragma once
// How an import puts its checked staging folder in the place of the data
// folder, and the one thing a program's start does about it.
//
// The two folders are exchanged in one step (renameat2 with
// RENAME_EXCHANGE, both in the data folder's parent): the data folder is
// always wholly the old one or wholly the new one, and a start after a
// kill has nothing to finish. Where the file system cannot exchange them,
// the old folder is first set aside inside the staging folder and the new
// one then renamed into place; a kill between those two renames leaves no
// data folder at all, and every program's start puts the set-aside folder
// back before anything could write a template there. Nothing else that
// lies beside the data folder is ever read as instructions.
#include <QString>
#include <functional>

#include "datos/Basededatos.h"

#include "datos/Carpeta_abierta.h"

class Bloqueo_de_datos;

// Puts the folder `nuevos` of the staging folder, `la_nueva`, in the place
// of the data folder `datos` of `padre`, `la_anterior` (none when there is
// no data folder yet), on disk. 0; the system's reason (errno); or
// carpetas_cambiadas when other folders stood at those names by the time
// they were renamed. On a failure everything is back where it was, unless
// `anterior` names where the old data folder now lies in the staging
// folder. On success `anterior` is the name, in the staging folder, under
// which the old data folder lies; empty when there was none.
// `entre_renombres` runs where two renames are needed, between them.
constexpr int carpetas_cambiadas = -1;
int Intercambia_carpeta_de_datos(const Carpeta_abierta& padre, const QString& datos,
                                 const Identidad_de_archivo& la_anterior, const Carpeta_abierta& provisional,
                                 const QString& nuevos, const Identidad_de_archivo& la_nueva, QString& anterior,
                                 const std::function<void()>& entre_renombres = {});

// The exchange itself, renameat2 with RENAME_EXCHANGE. A test seam: a test
// puts here one that fails as on a file system that cannot exchange
// (EINVAL); nothing else changes it.
extern int (*Intercambia_entradas)(int carpeta, const char* nombre, int otra_carpeta, const char* otro_nombre);

// Where there is no data folder and an import's set-aside one (a real
// folder of this user, in a private staging folder of this data folder),
// puts it back in its place. The text for the user of what was done, or
// why it could not be: empty when there was nothing to do.
QString Restituye_carpeta_apartada(const QString& carpeta_datos);
// There is no data folder, and one or more set-aside folders wait to be put
// back: no template may be written in its place, and the staging folders
// must stay.
bool Carpeta_de_datos_apartada(const QString& carpeta_datos = Ruta_de_datos());

// The first step of every program's start: waits while an import runs,
// puts back a set-aside data folder and leaves the lock held shared (not
// held while the data folder is still missing). The text for the user;
// empty when there was nothing to tell.
QString Toma_carpeta_de_datos(Bloqueo_de_datos& bloqueo, const QString& carpeta_datos = Ruta_de_datos());
