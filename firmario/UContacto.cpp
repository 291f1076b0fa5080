#include "UContacto.h"

#include "directorio/Datos_de_empresa.h"
#include "formularios/Rotulos.h"

TFContacto::TFContacto(QWidget* propietario, DatosContacto* contacto) : TForm(propietario), Contacto_editado(contacto) {
  SetCaption("Persona de contacto");
  SetClientSize(281, 259);
  SetFont("Tahoma", 11);
  SetColor(clWhite);

  Edit1 = Edit_con_rotulo(this, "Nombre:", {12, 24, 257, 21}, Label2);
  Edit2 = Edit_con_rotulo(this, "Apellido:", {12, 68, 257, 21}, Label1);
  Label3 = new TLabel(this, "Notas:");
  Label3->move(12, 96);
  Memo1 = new TMemo(this);
  Memo1->setAccessibleName("Notas");
  Memo1->setGeometry(12, 112, 257, 96);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Bevel1 = new TBevel(this);
  Bevel1->setGeometry(12, 216, 257, 2);
  Button1 = new TButton(this, "Aceptar");
  Button1->setGeometry(113, 226, 75, 25);
  Button1->Default = true;
  Button1->ModalResult = mrOk;
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
  Button2 = new TButton(this, "Cancelar");
  Button2->setGeometry(194, 226, 75, 25);
  Button2->Cancel = true;
  Button2->ModalResult = mrCancel;
  SetTabOrder({Edit1, Edit2, Memo1, Button1, Button2});
  Memo1->setTabChangesFocus(true);
  // No more than an import takes back from an exported archive.
  for (TEdit* edit : {Edit1, Edit2}) edit->SetMaxLength(largo_maximo_de_texto);
  Memo1->SetMaxLength(largo_maximo_de_texto);

  // Every member shows, the notes of a contact without names too: the
  // company's stored contacts come whole from the database.
  if (Contacto_editado) {
    Edit1->SetText(Contacto_editado->nombre);
    Edit2->SetText(Contacto_editado->apellido);
    Memo1->SetText(Contacto_editado->notas);
  }
  notas_mostradas_ = Memo1->Text();
}

void TFContacto::Button1Click(TObject*) {
  if (Contacto_editado) {
    Contacto_editado->apellido = Edit2->Text();
    Contacto_editado->nombre = Edit1->Text();
    // A note stored with bare line feeds shows them as line breaks, which
    // the memo hands back as CR LF: untouched, it must not change.
    if (Memo1->Text() != notas_mostradas_) Contacto_editado->notas = Memo1->Text();
  }
  SetModalResult(mrOk);
}
