#pragma once
// Data folders for the export and import tests, and a look into archives
// through the real archiver.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "pasos/Fallo_de_sincronizacion.h"

// Every plain file of the folder (hidden ones too) with its bytes;
// sub-folders are not looked into. A file that cannot be read shows as
// "(ilegible)". Names and paths, here and below, are taken as their bytes
// (Nombres_de_archivo.h), UTF-8 or not.
using Contenido = std::map<QString, QByteArray>;
Contenido Contenido_de(const QString& carpeta);

void Escribe(const QString& ruta, const QByteArray& bytes);

// Everything under the folder as it stands: plain files with their bytes,
// links as where they lead (never followed), folders and anything else by
// their kind (never opened).
std::map<QString, QByteArray> Todo_bajo(const QString& raiz);
// The paths that are not the same in both.
QStringList Cambios(const std::map<QString, QByteArray>& antes, const std::map<QString, QByteArray>& despues);
QByteArray Lee(const QString& ruta);

// A company directory written from the template, with that many companies
// whose names carry `marca`.
void Crea_base(const QString& ruta, const QByteArray& marca, int empresas = 200);
// The staged database "orvanta.sqlite" in the folder, made by the SQL on a
// directory of the template with three companies, on a connection that
// knows the function mifuncion and the collation miorden, as another
// program's might.
void Base_hecha_con(const QString& carpeta, const std::string& sql);
// SQL that puts in the place of the directory's table (Entidades, Personas
// or Domicilios) one created as the template creates it, but with `de`
// replaced by `a`; the table it replaces stays, rows and all, as
// "Anterior_<tabla>".
std::string Tabla_cambiada(const std::string& tabla, const std::string& de, const std::string& a);
// The directory's tables with a conflict clause by which a program's save
// replaces other companies' rows, as SQL for Base_hecha_con.
struct Tablas_que_reemplazan {
  std::string nombre = Tabla_cambiada("Entidades", "CUIT VARCHAR DEFAULT('')",
                                      "CUIT VARCHAR DEFAULT(''), UNIQUE(nombre) ON CONFLICT REPLACE");
  std::string CUIT = Tabla_cambiada("Entidades", "CUIT VARCHAR DEFAULT('')",
                                    "CUIT VARCHAR DEFAULT('') UNIQUE ON CONFLICT REPLACE");
  std::string apellido = Tabla_cambiada("Personas", "Notas VARCHAR DEFAULT('')",
                                        "Notas VARCHAR DEFAULT(''), UNIQUE(apellido) ON CONFLICT REPLACE");
  std::string ciudad = Tabla_cambiada("Domicilios", "ciudad VARCHAR(60)",
                                      "ciudad VARCHAR(60), UNIQUE(ciudad) ON CONFLICT REPLACE");
};
// A staged database made by Base_hecha_con with the SQL, and what must be
// said of it.
struct Base_de_prueba {
  const char* caso;
  std::string sql;
  QString motivo;
};
// Each case's database, in a folder of its own under `carpeta`: what
// `juicio` says of it, given its path, must be the case's reason, and the
// folder must stay byte for byte.
void Comprueba_bases(const QString& carpeta, const std::vector<Base_de_prueba>& casos,
                     const std::function<QString(const QString& ruta)>& juicio);
// The first column of the rows of the statement on the database, opened
// read-only; none when it cannot be read.
QStringList Consulta_en(const QString& ruta, const char* sql);
// The names of the companies of the directory, in order; none when it
// cannot be read.
QStringList Empresas_en(const QString& ruta);
// Every row of every table of the template in the database, whatever the
// layout of its file: by the template's name of the table, each row its
// values as SQLite quotes them (texts and binary data apart) in the
// template's order of columns, a column the database lacks as the text the
// set-up gives it (''), every stored byte read as the Windows-1252 character
// it is; and the counters under "sqlite_sequence", by table name in small
// letters.
std::map<QString, QStringList> Filas_del_directorio(const QString& ruta);
// Every object of the database's schema: type, name and SQL.
QStringList Esquema_de(const QString& ruta);
// The template as the set-up writes it, at the path.
void Escribe_plantilla(const QString& ruta);
// Puts into the folder "orvanta.sqlite" and its hot "-journal" as a crash in
// the middle of a transaction leaves them: the database file already holds
// pages the transaction wrote, the journal what they replaced. Rolled back,
// the database holds 200 companies marked by `marca`.
void Deja_transaccion_a_medias(const QString& carpeta, const QByteArray& marca);
// The folder's files but the database: an export copies the database
// through SQLite, which renumbers the counters in its header.
Contenido Sin_base(Contenido contenido);

// Fills the folder with a database, a file without a dot in its name, a
// hidden file and a text, all their bytes marked by `marca`, and a
// sub-folder with a file of its own, which is no data file. Returns what
// the folder then holds.
Contenido Llena_datos(const QString& carpeta, const QByteArray& marca);

// The archiver found on PATH, with its folder: fake archivers call it.
QString Archivador_real();
// The names of the files that the archive holds.
QStringList Nombres_en(const QString& archivo);
// The files the archive holds, unpacked into the folder `aparte`, which
// is emptied first.
Contenido Contenido_del_comprimido(const QString& archivo, const QString& aparte);
// Packs the folder's files into a new 7z archive with extra parameters
// (a password, for instance).
void Empaqueta(const QString& archivo, const QString& carpeta, const QStringList& extra = {});
// The working folders of export and import left in the temporary folder.
QStringList Carpetas_de_trabajo_restantes();

// The boxes of the failure the action throws; none when it throws nothing.
std::vector<Caja_de_error> Cajas_de(const std::function<void()>& accion);
