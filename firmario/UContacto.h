#pragma once
// The dialog "Persona de contacto": edits one contact of a company in place.
// Notes the user changes are kept with their line breaks as CR LF, as the
// earlier programs store them; notes left as they were shown go back as they
// came, line breaks and all.
#include "directorio/Datos_de_empresa.h"
#include "formularios/Barras.h"
#include "formularios/Formulario.h"

class TFContacto : public TForm {
public:
  // The contact is the caller's and must outlive the dialog; without one,
  // "Aceptar" only closes it.
  TFContacto(QWidget* propietario, DatosContacto* contacto);

  TLabel* Label2;
  TEdit* Edit1;  // first name
  TLabel* Label1;
  TEdit* Edit2;  // surname
  TLabel* Label3;
  TMemo* Memo1;  // notes
  TBevel* Bevel1;
  TButton* Button1;
  TButton* Button2;

  DatosContacto* Contacto_editado;

  void Button1Click(TObject* Sender);

private:
  QString notas_mostradas_;  // the memo's text as the dialog opened
};
