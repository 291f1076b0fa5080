// The sector grid's commands: add, rename, delete (see Ventana_de_estudio.h)
// and the sector dialog of a row.
#include "CalcularSector.h"
#include "UInterfaz.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"
#include "textos/Uvalidanumero.h"

namespace {

// Index of PageControl1's page that holds the sector grid; the six sector menu items are enabled
// only while that page is active.
constexpr int hoja_de_sectores = 1;

}  // namespace

void TFInterfaz::PageControl1Change(TObject*) {
  const bool en_sectores = PageControl1->ActivePageIndex() == hoja_de_sectores;
  for (TMenuItem* item : {Aadirunnuevosector1, Editarelsector1, Eliminarunsector1, Aadirsector1, Editar2, Eliminar1})
    item->setEnabled(en_sectores);
}

void TFInterfaz::BotonAgregarSectorClick(TObject*) { Agrega_sector(); }

void TFInterfaz::Aadirsector1Click(TObject* Sender) { BotonAgregarSectorClick(Sender); }

void TFInterfaz::Editar2Click(TObject*) { Renombra_sector(); }

void TFInterfaz::Eliminar1Click(TObject*) { Elimina_sector(MB_ICONQUESTION); }

void TFInterfaz::StringGrid1MouseDown(TObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  Elige_fila(Button, X, Y);
}

// A double click on the number or the name (columns 0 and 1) renames the sector; one on any later
// column opens its sector dialog.
void TFInterfaz::StringGrid1DblClick(TObject* Sender) {
  if (StringGrid1->Col() > 1) Button2Click(Sender);
  else Editar2Click(Sender);
}

// An Exception's message is added below the fixed text; any other failure shows the fixed text
// alone.
void TFInterfaz::Button2Click(TObject*) {
  try {
    Calcula_sector();
  } catch (const Exception& e) {
    MessageBoxW(this, QString::fromUtf8("Error al cargar los datos del sector.\n\n") + e.Message, QString::fromUtf8("Parámetros"),
                MB_OK | MB_ICONERROR);
  } catch (...) {
    MessageBoxW(this, QString::fromUtf8("Error al cargar los datos del sector."), QString::fromUtf8("Parámetros"),
                MB_OK | MB_ICONERROR);
  }
}

void TFInterfaz::Calcula_sector() {
  const int fila = StringGrid1->Row();
  // Row 0 is the heading and a row with an empty number is no sector, so neither opens the dialog.
  if (fila < 1 || StringGrid1->Cells(0, fila).isEmpty()) return;
  const QString area = StringGrid1->Cells(2, fila);
  // An empty area cell is passed as 0 rather than parsed.
  TFCalcular dialogo(this, area.isEmpty() ? 0 : A_numero(area));
  dialogo.Panel1->SetCaption(QString("Sector %1 - %2").arg(fila).arg(StringGrid1->Cells(1, fila)));
  dialogo.Incluir_materias = Incluye_materias;
  dialogo.Id_de_sector = QString::number(fila);
  // Indexing the map creates an empty block for a sector that had none, so the dialog always gets
  // a list to work on.
  dialogo.Lista_del_sector = &Bloques_de_sector[fila];
  if (dialogo.ShowModal() != mrOk) return;

  StringGrid1->SetCells(2, fila, dialogo.EditArea->Text());
  StringGrid1->SetCells(3, fila, dialogo.Edit2->Text());
  StringGrid1->SetCells(4, fila, dialogo.Edit3->Text());
  StringGrid1->SetCells(5, fila, dialogo.Edit1->Text());
  const QString potencial_a = dialogo.Edit4->Text(), potencial_b = dialogo.Edit5->Text();
  // The separator is added only when both potentials are filled: "2 A" and "6 B" give "2 A - 6 B",
  // "2 A" and "" give "2 A", "" and "6 B" give "6 B".
  StringGrid1->SetCells(6, fila, potencial_a + (!potencial_a.isEmpty() && !potencial_b.isEmpty() ? " - " : "") + potencial_b);
  StringGrid1->SetCells(7, fila, dialogo.Edit6->Text());
  // The "~" is always written, even when both codes are empty: "C1" and "E8" give "C1~E8", "C1"
  // and "" give "C1~".
  StringGrid1->SetCells(8, fila, dialogo.Edit7->Text() + "~" + dialogo.Edit8->Text());
  Incluye_materias = dialogo.Incluir_materias;
  // The study is marked unsaved only after an accepted dialog.
  Proyecto_guardado = false;
}
