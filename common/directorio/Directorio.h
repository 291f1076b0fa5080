#pragma once
// The company directory of the shared database (Entidades, Personas,
// Domicilios): what Firmario lists and searches, and the suite's only
// writes of companies, contacts and addresses. Every value is bound, never
// pasted into the SQL; texts are stored and read back in Windows-1252
// (Convierte_a_string, Desde_1252). Failures are thrown as
// std::runtime_error with the engine's message.
#include <optional>
#include <vector>

#include "directorio/Datos_de_empresa.h"

class Velsqlite;

// Every company, with the contacts that have a first name or a surname in
// the order they were stored, as the list shows it: of each text only its
// beginning is read, however long the text. Companies are ordered by name,
// then by id, both compared as texts character by character: capitals
// before small letters, accented letters after "z", the id "10" before "9".
std::vector<Empresa_en_la_lista> Empresas_del_directorio(Velsqlite& base);
// As Empresas_del_directorio, only the companies where the suite's search
// rule (Busqueda.h) finds the text: in its name or tax identification,
// with all its contacts, or in a contact's first name or surname, with
// those contacts only. The texts searched are read whole.
std::vector<Empresa_en_la_lista> Empresas_que_contienen(Velsqlite& base, const QString& texto);

// A stored company's own row, whole: id, name, tax identification and role
// (Contactos_de reads its contacts); none when no company has the id.
std::optional<DatosEmpresa> Empresa_de(Velsqlite& base, const QString& id);
// All the stored contacts of a company, those with notes alone too, and its
// addresses, in the order they were stored. An id that is no positive
// integer has none, and the database is not asked.
std::vector<DatosContacto> Contactos_de(Velsqlite& base, const QString& id);
std::vector<DatosDomicilio> Domicilios_de(Velsqlite& base, const QString& id);

// One company as its dialog saves it.
struct Empresa_a_guardar {
  QString id = "0";  // "0": a new company
  QString nombre;
  QString CUIT;
  int rol = 0;  // 1 "Cliente", 2 "Proveedor", 3 "Otro", 0 none
  // Whether a stored company's own row changed; a new one is always written.
  bool datos_cambiados = false;
  // When present, they replace all the company's stored rows of the table,
  // in this order; when absent, those rows stay as they are.
  std::optional<std::vector<DatosContacto>> contactos;
  std::optional<std::vector<DatosDomicilio>> domicilios;
};

// Writes the company, its contacts and its addresses in one transaction:
// all of it or, on a failure, none. Returns the company's id.
QString Escribe_empresa(Velsqlite& base, const Empresa_a_guardar& empresa);
// Deletes the company with its contacts and addresses, in one transaction.
void Elimina_empresa(Velsqlite& base, const QString& id);
