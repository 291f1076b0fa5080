/*
 * Builds the sector dialog as a tool window: a read-only number edit, a name edit, and
 * Aceptar/Cancelar buttons whose modal results close it.
 */
#include "dialogos/UAgregarSector.h"

TFAgregar::TFAgregar(QWidget* propietario) : TForm(propietario) {
  SetCaption("Agregar nuevo sector");
  setWindowFlag(Qt::Tool);
  SetClientSize(265, 116);
  SetFont("Tahoma", 11);

  Label1 = new TLabel(this, "Sector Número ");
  Label1->move(18, 12);  // as wide as its text
  Edit1 = new TEdit(this);
  Edit1->setGeometry(98, 9, 41, 21);
  Edit1->SetReadOnly(true);
  Label2 = new TLabel(this, QString::fromUtf8("Denominación"));
  Label2->move(18, 45);
  Edit2 = new TEdit(this);
  Edit2->setGeometry(98, 42, 137, 21);
  Button1 = new TButton(this, "Aceptar");
  Button1->setGeometry(98, 76, 57, 24);
  Button1->Default = true;
  Button1->ModalResult = mrOk;
  Button2 = new TButton(this, "Cancelar");
  Button2->setGeometry(177, 76, 58, 24);
  Button2->Cancel = true;
  Button2->ModalResult = mrCancel;

  // The tab chain starts at the name and ends at the read-only number.
  setTabOrder(Edit2, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Edit1);
  // Focus goes to the name on each show, because the number cannot be edited.
  OnShow = [this](TObject*) { Edit2->setFocus(); };
}
