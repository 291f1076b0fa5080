#pragma once
// The editor of the materials list: one row per material, name and
// calorific value; "Aceptar" and "Aplicar" write the whole list back,
// sorted. The sector dialog and the report read the file anew each time,
// so nothing else needs telling.
#include "base/TStringList.h"
#include "formularios/Editor_de_valores.h"
#include "formularios/Formulario.h"

class TFormListaDeMaterias : public TForm {
public:
  // Loads the list, creating it from the built-in one when missing; throws
  // the load's Exception.
  explicit TFormListaDeMaterias(QWidget* propietario);

  TLabel* Label1;
  TLabel* Label2;
  TPanel* Panel1;
  TValueListEditor* ValueListEditor1;
  TPanel* Panel2;
  TButton* Aceptar;
  TButton* Cancelar;
  TButton* Aplicar;
  TLabel* Label3;

  // The file's lines as loaded and, after a save, as written.
  TStringList Lista_de_materias;

  // Writes the grid's rows to the file, sorted. A failure is shown; then
  // false, and the file keeps its former content.
  bool Guarda_lista_de_materias();

  void AceptarClick(TObject* Sender);
  void ValueListEditor1StringsChange(TObject* Sender);
  void ValueListEditor1Click(TObject* Sender);

private:
  void Construye_controles();
  void Llena_la_rejilla();
  bool Guarda_en_el_archivo(const QStringList& lineas);
  void Muestra_error_al_guardar(const QString& ruta, const QString& motivo);
};
