#pragma once
// The shared database made from the template in the test's data folder,
// open, with helpers to fill the directory and read its rows back.
#include <QStringList>
#include <string>
#include <vector>

#include "datos/Velsqlite.h"

using Filas = std::vector<std::vector<std::string>>;

// Creates the database from the template and opens it as the programs do.
void Abre_directorio_nuevo(Velsqlite& base);

// Runs one statement with the values narrowed to single bytes.
void Ejecuta_con(Velsqlite& base, const std::string& sql, const QStringList& valores = {});
Filas Consulta(Velsqlite& base, const std::string& sql);

// Stored as the suite stores them; returns the new row's id.
QString Agrega_empresa(Velsqlite& base, const QString& nombre, const QString& cuit = {}, const QString& rol = "1");
void Agrega_persona(Velsqlite& base, const QString& entidad, const QString& nombre, const QString& apellido,
                    const QString& notas = {});
void Agrega_domicilio(Velsqlite& base, const QString& entidad, const QString& calle, const QString& ciudad = {});

// The text's single bytes in the Windows code page, as the database holds
// them.
std::string Ansi(const char* utf8);
