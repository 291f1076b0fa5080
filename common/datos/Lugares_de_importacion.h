#pragma once
// Where an import puts what it writes beside the data folder, and which
// names it gives the data files. The import and every program's start read
// them from here alike: a start acts only on a folder the import itself
// would have made.
#include <QString>

struct Entrada_del_comprimido;

// "data_BAK.7z" in the data folder's parent folder.
QString Ruta_resguardo(const QString& carpeta_datos);
inline constexpr const char* nombre_del_resguardo = "data_BAK.7z";

// The data folder's parent, and the data folder's own name in it.
QString Carpeta_padre_de_los_datos(const QString& carpeta_datos);
QString Nombre_de_la_carpeta_de_datos(const QString& carpeta_datos);

// The name is `prefijo` followed by six letters or digits, as the import
// and the export name the folders they make.
bool Nombre_con_prefijo_al_azar(const QString& nombre, const QString& prefijo);

// The staging folders lie in the data folder's parent (the same file
// system, so that a rename puts one in the data folder's place), each named
// `Prefijo_provisional` followed by six letters or digits chosen at random.
QString Prefijo_provisional(const QString& carpeta_datos);
// The name is such a staging folder's.
bool Es_nombre_provisional(const QString& carpeta_datos, const QString& nombre);

// A staging folder's sub-folders: the archive's files, which become the
// data folder; the copies of the data files the backup is packed from; and
// the old data folder set aside, where the file system cannot exchange
// the two folders in one step.
inline constexpr const char* subcarpeta_de_nuevos = "datos";
inline constexpr const char* subcarpeta_de_copias = "resguardo";
inline constexpr const char* subcarpeta_apartada = "anteriores";
// The unpacked archive, once it can no longer become the data folder, is
// renamed so before it is removed: a name that only ever holds what never
// was the user's, which any start removes whole.
inline constexpr const char* subcarpeta_descartada = "descartados";
// A staging folder's note, a plain file, of which folder holds the
// unpacked archive (its identity): written before the archive is unpacked,
// it tells a later start whether the exchange took place.
inline constexpr const char* nota_del_desempaque = "datos.identidad";

// A name a data file may have: one plain name, no folder in it on either
// system, nothing that climbs out. Its bytes need not be UTF-8: the
// listing's names keep them (Nombres_de_archivo.h).
bool Nombre_de_archivo_de_datos(const QString& nombre);
// A plain file at the archive's top with such a name: the only kind of
// entry unpacked for the data folder.
bool Entrada_de_datos(const Entrada_del_comprimido& entrada);

// Why an archive cannot bring a data file of this name back to an import,
// as a clause for a box ("tiene un salto de línea"); empty when it can.
// Every name was tried with the archiver: it packs and unpacks them all,
// but its listing ("l -slt"), which the import reads before it takes
// anything, shows a line break in a name as "_"; the import reads a
// carriage return that ends a line of the listing as the end of a line
// written on Windows (Entradas_listadas), so a name's own last one is
// lost; and a name with "." or ".." between backslashes, which climbs out
// of the folder where Windows unpacks it, the import does not take
// (Nombre_de_archivo_de_datos). Blanks alone or at either end, a leading
// "-", other control characters, "Path = " in a name, bytes that are not
// UTF-8 and names as long as the system allows come back as they are.
QString Motivo_de_nombre_no_archivable(const QString& nombre);
