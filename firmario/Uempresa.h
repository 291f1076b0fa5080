#pragma once
// The company dialog: a company's name, tax identification and role, its
// contact persons and its addresses. Everything stays in the dialog until
// "Aceptar", which writes what changed in one transaction; a failed write is
// shown and the dialog stays open with what was typed.
#include <vector>

#include "datos/Velsqlite.h"
#include "directorio/Datos_de_empresa.h"
#include "formularios/Barras.h"
#include "formularios/Formulario.h"
#include "formularios/Grupo.h"
#include "formularios/Listas.h"

class TFEmpresa : public TForm {
public:
  // The connection is the list window's, open; the id is "0" for a new
  // company. A stored company is read whole from the database, its
  // contacts and addresses too, whatever the list showed of it, so that a
  // save writes its real texts, as the fields take them (a NUL or a control
  // character that another program stored is shown and saved without it:
  // Como_lo_toman_los_campos). One no longer stored, or whose row cannot
  // be read, throws; a list that cannot be read is shown in a box and
  // cannot be changed, so a save never replaces rows it did not read.
  TFEmpresa(QWidget* propietario, Velsqlite& base, const QString& id);

  TGroupBox* GroupBox1;
  TLabel* Label1;
  TEdit* Edit1;  // name
  TLabel* Label3;
  TEdit* Edit2;  // tax identification
  TLabel* Label2;
  TComboBox* ComboBox1;  // role
  TGroupBox* GroupBox2;
  TListBox* ListBox1;  // contacts
  TButton* BAgregarPersona;
  TButton* BEditarPersona;
  TButton* BEliminarPersona;
  TGroupBox* GroupBox3;
  TListBox* ListBox2;  // addresses
  TButton* BAgregarDomicilio;
  TButton* BEditarDomicilio;
  TButton* BEliminarDomicilio;
  TBevel* Bevel1;
  TButton* BAceptar;
  TButton* BCancelar;

  Velsqlite& Base_de_datos;
  DatosEmpresa Datos_empresa;  // as stored; blank for a new company
  DatosContacto Contacto_en_edicion;
  DatosDomicilio Domicilio_en_edicion;
  std::vector<DatosContacto> Lista_contactos;    // entry i is line i of ListBox1
  std::vector<DatosDomicilio> Lista_domicilios;  // entry i is line i of ListBox2
  bool Es_edicion = false;
  bool Datos_modificados = false;
  bool Rol_modificado = false;
  bool Contactos_modificados = false;
  bool Domicilios_modificados = false;

  void BAgregarPersonaClick(TObject* Sender);
  void BEditarPersonaClick(TObject* Sender);
  void BEliminarPersonaClick(TObject* Sender);
  void BAgregarDomicilioClick(TObject* Sender);
  void BEditarDomicilioClick(TObject* Sender);
  void BEliminarDomicilioClick(TObject* Sender);
  void BAceptarClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void ComboBox1Change(TObject* Sender);

private:
  void Construye_controles();
  // The stored rows of the company into the list; false, after a box with
  // the failure, when they cannot be read.
  template <class Datos, class Lectura>
  bool Lee_lista(std::vector<Datos>& lista, Lectura lectura, const QString& titulo_del_error);
  void Muestra_contactos();
  void Muestra_domicilios();
  void Guarda_empresa();
};
