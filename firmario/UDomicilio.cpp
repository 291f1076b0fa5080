/*
 * Builds the address dialog: five labelled edits, filled from the caller's address as it opens,
 * plus the Aceptar and Cancelar buttons. Only a click on Aceptar writes the edits back into the
 * address. Cancelar leaves the address as it was.
 */
#include "UDomicilio.h"

#include <stdexcept>

#include "directorio/Datos_de_empresa.h"
#include "formularios/Rotulos.h"

TFDomicilio::TFDomicilio(QWidget* propietario, DatosDomicilio* domicilio)
    : TForm(propietario), Domicilio_editado(domicilio) {
  // Checked before anything else, because the filling below and BAceptarClick both use the address
  // with no further check.
  if (!Domicilio_editado) throw std::runtime_error("domicilio nulo");
  SetCaption("Domicilio");
  SetClientSize(408, 206);
  SetFont("Tahoma", 11);

  Edit1 = Edit_con_rotulo(this, "Calle y N°", {12, 26, 384, 21}, Label1);
  Edit2 = Edit_con_rotulo(this, "Ciudad", {12, 72, 250, 21}, Label2);
  Edit3 = Edit_con_rotulo(this, "Código postal", {274, 72, 122, 21}, Label3);
  Edit4 = Edit_con_rotulo(this, "Provincia", {12, 118, 250, 21}, Label4);
  Edit5 = Edit_con_rotulo(this, "País", {274, 118, 122, 21}, Label5);
  // No more than an import takes back from an exported archive.
  for (TEdit* edit : {Edit1, Edit2, Edit3, Edit4, Edit5}) edit->SetMaxLength(largo_maximo_de_texto);
  BAceptar = new TButton(this, "Aceptar");
  BAceptar->setGeometry(240, 170, 75, 25);
  BAceptar->Default = true;
  BAceptar->ModalResult = mrOk;
  BAceptar->OnClick = [this](TObject* s) { BAceptarClick(s); };
  BCancelar = new TButton(this, "Cancelar");
  BCancelar->setGeometry(321, 170, 75, 25);
  BCancelar->Cancel = true;
  BCancelar->ModalResult = mrCancel;

  // The edits are filled after their length limit is set.
  Edit1->SetText(Domicilio_editado->calle);
  Edit2->SetText(Domicilio_editado->ciudad);
  Edit3->SetText(Domicilio_editado->codigopostal);
  Edit4->SetText(Domicilio_editado->provincia);
  Edit5->SetText(Domicilio_editado->pais);
}

// All five fields are copied, whether or not they changed. The button's ModalResult of mrOk is set
// in the constructor, so nothing here sets it.
void TFDomicilio::BAceptarClick(TObject*) {
  Domicilio_editado->calle = Edit1->Text();
  Domicilio_editado->ciudad = Edit2->Text();
  Domicilio_editado->codigopostal = Edit3->Text();
  Domicilio_editado->provincia = Edit4->Text();
  Domicilio_editado->pais = Edit5->Text();
}
