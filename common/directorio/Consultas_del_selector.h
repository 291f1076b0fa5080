#pragma once
// The company chooser's reads of the directory (TFormEntidades), apart from
// its window.

// id, name and tax identification of every company, by name.
inline constexpr const char* consulta_de_empresas = "SELECT id, nombre, CUIT FROM entidades ORDER BY nombre;";

// The same for the companies whose name holds the bound text, found by the
// suite's search rule (Busqueda.h); the text is bound, never pasted into
// the SQL.
inline constexpr const char* busqueda_de_empresas =
    "SELECT id, nombre, CUIT FROM entidades WHERE contiene(nombre, ?) ORDER BY nombre;";

// The addresses of the company of the bound id. The second column is a
// blank and a line feed: the memo shows the street on one line and the
// locality on the next.
inline constexpr const char* consulta_de_domicilios =
    "SELECT calle, ' \n', ciudad, ' (', codigopostal, ') ', ' - ', provincia, ' - ', pais"
    " FROM domicilios WHERE entidad = ?;";

// First name and surname of the contacts of the company of the bound id.
inline constexpr const char* consulta_de_personas = "SELECT nombre, apellido FROM personas WHERE entidad = ?;";
