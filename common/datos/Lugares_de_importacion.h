#pragma once
// Where an import puts what it writes beside the data folder, and which
// names it gives the data files. The import and the recovery that every
// program's start runs read them from here alike: the recovery acts only on
// places and names the import itself would have chosen.
#include <QString>

struct Entrada_del_comprimido;

// "data_BAK.7z" in the data folder's parent folder.
QString Ruta_resguardo(const QString& carpeta_datos);
// The journal: the data folder's path without its final "/" + ".importacion".
QString Ruta_del_diario(const QString& carpeta_datos);

// The staging folders lie in the data folder's parent (the same file
// system, so their files reach the data folder by renames), each named
// `Prefijo_provisional` followed by the six letters or digits that mkdtemp
// chose.
QString Carpeta_padre_de_los_datos(const QString& carpeta_datos);
QString Prefijo_provisional(const QString& carpeta_datos);
// The path (ending in "/") names such a staging folder of this data folder,
// written as the import writes it.
bool Es_carpeta_provisional(const QString& carpeta_datos, const QString& ruta);

// A staging folder's sub-folders, each holding plain files only: the
// archive's files, the copies of the data files the backup is packed from,
// and the old files an undo takes out of the backup.
inline constexpr const char* subcarpeta_de_nuevos = "datos";
inline constexpr const char* subcarpeta_de_copias = "resguardo";
inline constexpr const char* subcarpeta_de_anteriores = "anteriores";
// Where the archive's files lie in the staging folder.
QString Archivos_provisionales(const QString& provisional);

// A name a data file may have: one plain name, no folder in it on either
// system, nothing that climbs out, and the same name once written to the
// file system.
bool Nombre_de_archivo_de_datos(const QString& nombre);
// A plain file at the archive's top with such a name: the only kind of
// entry unpacked for the data folder.
bool Entrada_de_datos(const Entrada_del_comprimido& entrada);
