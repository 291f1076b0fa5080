#pragma once
// The directory's records of a company, a contact person and an address, and the
// lines by which the windows show them. Every member is text, the ids too.
#include <QString>
#include <vector>

struct Comienzo;

// The most bytes a text of the directory holds as stored (a name, a tax
// identification, a contact's notes, a line of an address: Windows-1252,
// each line break as its CR LF), as Firmario's fields take them and the
// import takes them from an archive. Far above anything a user types or
// pastes, and above what the earlier programs, whose fields had no limit,
// can have left in a directory in use; low enough that a directory full of
// such texts is still read, searched and copied in moments.
inline constexpr int largo_maximo_de_texto = 1000000;

// The most characters of a text that a window reads to show it in a row
// or a cell: more than the widest list or grid of the programs shows of
// its narrowest letters, and as many as the company chooser hands on of an
// address's locality. A text is read whole only where it is edited.
inline constexpr int largo_a_la_vista = 1000;

// The most characters of a name that a box quotes: enough to find it in
// Firmario's list.
inline constexpr int largo_de_un_nombre_citado = 60;

// A name as a box quotes it: between quotation marks, on one line, cut
// after its first characters.
QString Nombre_corto_entre_comillas(const QString& nombre);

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

// A company as Firmario's list shows it: of each text only its
// beginning, never to be saved.
struct Empresa_en_la_lista {
  QString id;
  QString nombre;     // A_la_vista
  QString rol;        // the stored role number, as text
  QString contactos;  // Texto_de_contactos, A_la_vista
  bool operator==(const Empresa_en_la_lista&) const = default;
};

// No first name and no surname; the notes do not count.
bool Contacto_vacio(const DatosContacto& contacto);
// All five members empty.
bool Domicilio_vacio(const DatosDomicilio& domicilio);

// A stored company, contact or address as the fields of its dialog take it
// (Como_lo_toma): a text holding what a field does not take (a NUL, a
// control character another program wrote) as the field shows it, which a
// save then stores; notes that differ only in the kind of their line breaks
// as they were stored. True when anything changed.
bool Como_lo_toman_los_campos(DatosEmpresa& empresa);
bool Como_lo_toman_los_campos(DatosContacto& contacto);
bool Como_lo_toman_los_campos(DatosDomicilio& domicilio);

// First name, one blank, surname; the blank is there also when either is empty.
QString Linea_de_contacto(const DatosContacto& contacto);
// The street, then " - " and each of city, postal code, province and country
// that is not empty; an address without a street begins with " - ".
QString Linea_de_domicilio(const DatosDomicilio& domicilio);
// Each contact's line followed by "; ", all joined: the list window's
// column of contact persons.
QString Texto_de_contactos(const std::vector<DatosContacto>& contactos);
// What a row or a cell shows of a text: its first `largo` characters, and
// "…" after them when the text goes on.
QString A_la_vista(const QString& texto, int largo = largo_a_la_vista);
// The same of a text of which only the beginning was read.
QString A_la_vista(const Comienzo& comienzo);
