#pragma once
// The company chooser's reads of the directory (TFormEntidades), apart from
// its window: of each text only the beginning its rows show
// (largo_a_la_vista), however long the text. Texts are bound, never pasted
// into the SQL. Failures are thrown as std::runtime_error with the
// engine's message.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Velsqlite;

struct Empresa_del_selector {
  QString id;
  QString nombre;  // A_la_vista
};

// Every company, or those whose name holds the text by the suite's search
// rule (Busqueda.h), which reads the names whole; in the order stored, for
// the list sorts itself.
std::vector<Empresa_del_selector> Empresas_del_selector(Velsqlite& base, const std::optional<QString>& buscado);

// The addresses of the company of that id, each as the chooser lists it:
// street, a blank and a line feed, then the locality: city, the postal
// code in brackets, " - " and the province, " - " and the country; an
// empty postal code leaves no empty brackets, an empty province no empty
// dashes.
QStringList Domicilios_del_selector(Velsqlite& base, const QString& id);
// Its contacts, each as first name and surname, each followed by a blank.
QStringList Personas_del_selector(Velsqlite& base, const QString& id);
