#pragma once
// The company chooser "Directorio de Empresas": the user picks a company of
// the shared directory, one of its addresses and, to see it, one of its
// contacts; after "Aceptar" the dialog holds the company's name, its tax
// identification and the street and locality of the address. It only reads
// the directory, through a connection that stays the caller's.
#include <map>
#include <vector>

#include "arranque/Directorioempresas.h"
#include "datos/Velsqlite.h"
#include "directorio/Datos_de_empresa.h"
#include "directorio/Lecturas_del_selector.h"
#include "formularios/Formulario.h"
#include "formularios/Grupo.h"
#include "formularios/Lista_ordenada.h"

class TFormEntidades : public TForm {
public:
  // Lists the companies at once; throws the query's std::runtime_error.
  TFormEntidades(Velsqlite& base, QWidget* propietario);

  TGroupBox* GroupBox2;
  TEdit* Edit2;  // the search text
  TButton* BBuscar;
  TGroupBox* GroupBox1;
  TButton* NuevaEmpresa;
  TGroupBox* GroupBox3;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TSortedListBox* ListBox1;  // companies, each carrying its row number
  TSortedListBox* ListBox2;  // the picked company's addresses
  TSortedListBox* ListBox3;  // the picked company's contacts
  TLabel* Label4;
  TLabel* Label8;
  TLabel* Label5;
  TLabel* Label6;
  TEdit* Edit1;  // company
  TEdit* Edit5;  // tax identification
  TMemo* Memo1;  // address: street, line feed, locality
  TEdit* Edit4;  // contact, shown only
  TButton* BAceptar;
  TButton* Button2;

  Velsqlite& Base_de_datos;
  // Row number of the last company query -> the company's id.
  std::map<int, QString> Ids_de_empresas;
  // The picked company as stored, read whole when picked: Edit1 and Edit5
  // show the beginning of its name and tax identification, "Aceptar"
  // hands on the whole of them.
  DatosEmpresa Empresa_mostrada;

  // Whether a company is on show, picked: "Aceptar" without one hands on
  // four empty texts, which choose nothing.
  bool Hay_empresa_elegida() const { return Empresa_mostrada.id != DatosEmpresa{}.id; }

  // The choice, written by "Aceptar" only.
  QString Empresa_elegida;
  QString Id_tributaria_elegida;
  QString Domicilio_elegido;
  QString Localidad_elegida;

  // Where "Añadir" looks for Firmario: beside the running program; and how
  // it starts it, in the words of the program for a failed start.
  QString Carpeta_de_programas;
  void (*Arranca_directorio)(const QString& carpeta_de_programas) = Directorio_empresas;

  void Muestra_domicilios(int fila);
  void Muestra_personas(int fila);

  void Button2Click(TObject* Sender);
  void BAceptarClick(TObject* Sender);
  void ListBox1Click(TObject* Sender);
  void BBuscarClick(TObject* Sender);
  void NuevaEmpresaClick(TObject* Sender);

private:
  // The company of that name, picked, is no longer in the directory: the
  // user is told, and the list is read again by the search typed.
  void Empresa_eliminada(const QString& nombre);
  void Construye_controles();
  void Llena_empresas(const std::vector<Empresa_del_selector>& empresas);
};
