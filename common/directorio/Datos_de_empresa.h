#pragma once
// The directory's records of a company, a contact person and an address, and the
// lines by which the windows show them. Every member is text, the ids too.
#include <QString>
#include <vector>

// The most bytes a text of the directory holds as stored (a name, a tax
// identification, a contact's notes, a line of an address: Windows-1252,
// each line break as its CR LF), as Firmario's fields take them and the
// import takes them from an archive. Far above anything a user types or
// pastes, and above what the earlier programs, whose fields had no limit,
// can have left in a directory in use; low enough that a directory full of
// such texts is still read, searched and copied in moments.
inline constexpr int largo_maximo_de_texto = 1000000;

struct DatosContacto {
  QString nombre;
  QString apellido;
  QString notas;
  bool operator==(const DatosContacto&) const = default;
};

struct DatosDomicilio {
  QString calle;
  QString ciudad;
  QString codigopostal;
  QString provincia;
  QString pais;
  bool operator==(const DatosDomicilio&) const = default;
};

struct DatosEmpresa {
  QString id = "0";  // "0": not stored yet
  QString nombre;
  QString CUIT;
  QString rol;  // the stored role number, as text
  std::vector<DatosContacto> contactos;
  bool operator==(const DatosEmpresa&) const = default;
};

// No first name and no surname; the notes do not count.
bool Contacto_vacio(const DatosContacto& contacto);
// All five members empty.
bool Domicilio_vacio(const DatosDomicilio& domicilio);

// First name, one blank, surname; the blank is there also when either is empty.
QString Linea_de_contacto(const DatosContacto& contacto);
// The street, then " - " and each of city, postal code, province and country
// that is not empty; an address without a street begins with " - ".
QString Linea_de_domicilio(const DatosDomicilio& domicilio);
// Each contact's line followed by "; ", all joined: the list window's
// column of contact persons.
QString Texto_de_contactos(const std::vector<DatosContacto>& contactos);
