#pragma once
// The small dialog that names a fire sector: its number, which cannot be
// changed, and its name ("Denominación"). Used to add and to rename.
#include "formularios/Formulario.h"

class TFAgregar : public TForm {
public:
  explicit TFAgregar(QWidget* propietario);

  TLabel* Label1;
  TEdit* Edit1;  // the sector number, read-only
  TLabel* Label2;
  TEdit* Edit2;  // the name
  TButton* Button1;
  TButton* Button2;
};
