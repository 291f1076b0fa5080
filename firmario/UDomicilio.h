#pragma once
// The dialog "Domicilio": edits one address of a company in place.
#include "directorio/Datos_de_empresa.h"
#include "formularios/Formulario.h"

class TFDomicilio : public TForm {
public:
  // The address is the caller's and must outlive the dialog. Throws
  // std::runtime_error "domicilio nulo" without one.
  TFDomicilio(QWidget* propietario, DatosDomicilio* domicilio);

  TLabel* Label1;
  TEdit* Edit1;  // street and number
  TLabel* Label2;
  TEdit* Edit2;  // city
  TLabel* Label3;
  TEdit* Edit3;  // postal code
  TLabel* Label4;
  TEdit* Edit4;  // province
  TLabel* Label5;
  TEdit* Edit5;  // country
  TButton* BAceptar;
  TButton* BCancelar;

  DatosDomicilio* Domicilio_editado;

  void BAceptarClick(TObject* Sender);
};
