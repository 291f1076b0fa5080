// The sector grid's commands: add, rename and delete (see
// Ventana_de_estudio.h), the parameters dialog of a row, and the summaries
// the report prints.
#include "Resumenes_del_estudio.h"
#include "UInterfaz.h"
#include "UParametros.h"

namespace {

constexpr int hoja_de_sectores = 1;

}  // namespace

void TFInterfaz::Actualiza_resumenes() { Resumenes_de_sector = Resumenes_del_estudio(Estudio()); }

// A new name shows in the summaries at once, not at the next rebuild.
void TFInterfaz::Sectores_cambiados() { Actualiza_resumenes(); }

// The pop-up menu and the buttons stay enabled on every page.
void TFInterfaz::PageControl1Change(TObject*) {
  const bool en_sectores = PageControl1->ActivePageIndex() == hoja_de_sectores;
  for (TMenuItem* item : {Eliminarelsector1, Aadirunsector1, Editarparmetros1, Editarelsector1})
    item->setEnabled(en_sectores);
}

void TFInterfaz::BotonAgregarSectorClick(TObject*) { Agrega_sector(); }

void TFInterfaz::Editarelsector1Click(TObject*) { Renombra_sector(); }

// The question comes without an icon.
void TFInterfaz::Eliminarelsector1Click(TObject*) { Elimina_sector(0); }

void TFInterfaz::StringGrid1MouseDown(TObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  Elige_fila(Button, X, Y);
}

void TFInterfaz::StringGrid1DblClick(TObject* Sender) {
  if (StringGrid1->Col() > 1)
    BotonParametrosClick(Sender);
  else
    Editarelsector1Click(Sender);
}

void TFInterfaz::BotonParametrosClick(TObject*) {
  const int fila = StringGrid1->Row();
  if (fila < 1 || StringGrid1->Cells(0, fila).isEmpty()) return;
  TFormParametros dialogo(this);
  dialogo.Panel1->SetCaption(QString("Sector %1: \"%2\"").arg(fila).arg(StringGrid1->Cells(1, fila)));
  dialogo.Id_de_sector = QString::number(fila);
  // A sector opened for the first time gets an empty block, which stays
  // empty when the dialog is cancelled and is not written.
  dialogo.Lista_del_sector = &Bloques_de_sector[fila];
  if (dialogo.ShowModal() != mrOk) return;
  int columna = 2;
  for (const TEdit* resultado : {dialogo.Edit5, dialogo.Edit6, dialogo.Edit7, dialogo.Edit8})
    StringGrid1->SetCells(columna++, fila, resultado->Text());
  Actualiza_resumenes();
  Proyecto_guardado = false;
}
