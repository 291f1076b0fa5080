// The sector grid's commands: add, rename, delete (renumbering the later
// sectors and their blocks) and the sector dialog of a row.
#include "Bloque_de_sector.h"
#include "CalcularSector.h"
#include "UAgregarSector.h"
#include "UInterfaz.h"
#include "Uvalidanumero.h"
#include "base/Excepciones.h"
#include "formularios/Aplicacion.h"

namespace {

constexpr int hoja_de_sectores = 1;

// "|" separates the fields of a sector's line in the project file.
void Rechaza_separador(TFAgregar& dialogo) {
  dialogo.Edit2->OnKeyPress = [](TObject*, QChar& tecla) {
    if (tecla == '|') tecla = QChar(0);
  };
}

}  // namespace

int TFInterfaz::Numero_de_sectores() const {
  int sectores = 0;
  for (int fila = 1; fila < StringGrid1->RowCount(); ++fila)
    if (!StringGrid1->Cells(0, fila).isEmpty()) ++sectores;
  return sectores;
}

QPoint TFInterfaz::Lugar_del_dialogo(int fila) const {
  const QRect celda = StringGrid1->CellRect(2, fila);
  return StringGrid1->viewport()->mapToGlobal(celda.topLeft()) + QPoint(5, 5);
}

void TFInterfaz::PageControl1Change(TObject*) {
  const bool en_sectores = PageControl1->ActivePageIndex() == hoja_de_sectores;
  for (TMenuItem* item : {Aadirunnuevosector1, Editarelsector1, Eliminarunsector1, Aadirsector1, Editar2, Eliminar1})
    item->setEnabled(en_sectores);
}

void TFInterfaz::BotonAgregarSectorClick(TObject*) {
  int numero = 1;
  while (numero < StringGrid1->RowCount() && !StringGrid1->Cells(0, numero).isEmpty()) ++numero;
  TFAgregar dialogo(this);
  Rechaza_separador(dialogo);
  dialogo.move(Lugar_del_dialogo(std::min(StringGrid1->Row(), StringGrid1->RowCount() - 1)));
  dialogo.Edit1->SetText(QString::number(numero));
  if (dialogo.ShowModal() != mrOk || dialogo.Edit2->Text().isEmpty()) return;
  if (StringGrid1->RowCount() <= numero) StringGrid1->SetRowCount(StringGrid1->RowCount() + 1);
  StringGrid1->SetCells(0, numero, QString::number(numero));
  StringGrid1->SetCells(1, numero, dialogo.Edit2->Text());
  Proyecto_guardado = false;
}

void TFInterfaz::Aadirsector1Click(TObject* Sender) { BotonAgregarSectorClick(Sender); }

void TFInterfaz::Editar2Click(TObject* Sender) {
  const int fila = StringGrid1->Row();
  if (fila < 1 || StringGrid1->Cells(StringGrid1->Col(), fila).isEmpty()) return BotonAgregarSectorClick(Sender);
  TFAgregar dialogo(this);
  Rechaza_separador(dialogo);
  dialogo.SetCaption("Editar el sector");
  dialogo.Edit1->SetText(QString::number(fila));
  dialogo.Edit2->SetText(StringGrid1->Cells(1, fila));
  dialogo.move(Lugar_del_dialogo(fila));
  if (dialogo.ShowModal() != mrOk || dialogo.Edit2->Text().isEmpty()) return;
  StringGrid1->SetCells(0, fila, QString::number(fila));
  StringGrid1->SetCells(1, fila, dialogo.Edit2->Text());
  Proyecto_guardado = false;
}

void TFInterfaz::Eliminar1Click(TObject*) {
  if (focusWidget() != StringGrid1) return;
  const int fila = StringGrid1->Row();
  if (fila < 1 || StringGrid1->Cells(0, fila).isEmpty()) return;
  const QString pregunta = QString::fromUtf8("Esta acción eliminará el sector %1 \"%2\".\n¿Desea continuar?")
                               .arg(fila)
                               .arg(StringGrid1->Cells(1, fila));
  if (MessageBoxW(this, pregunta, "Eliminar", MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;

  const int sectores = Numero_de_sectores();
  for (int k = fila + 1; k < StringGrid1->RowCount(); ++k) {
    for (int columna = 1; columna < 9; ++columna) StringGrid1->SetCells(columna, k - 1, StringGrid1->Cells(columna, k));
    auto bloque = Bloques_de_sector.find(k);
    if (bloque == Bloques_de_sector.end()) {
      Bloques_de_sector.erase(k - 1);
      continue;
    }
    Numera_bloque_de_sector(bloque->second.Strings, k - 1);
    Bloques_de_sector[k - 1] = std::move(bloque->second);
    Bloques_de_sector.erase(bloque);
  }
  for (int columna = 0; columna < 9; ++columna) StringGrid1->SetCells(columna, sectores, QString());
  Bloques_de_sector.erase(sectores);
  Proyecto_guardado = false;
}

void TFInterfaz::StringGrid1MouseDown(TObject*, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  if (Button != Qt::RightButton) return;
  int columna, fila;
  StringGrid1->MouseToCell(X, Y, columna, fila);
  if (fila > 0) StringGrid1->SetRow(fila);
}

void TFInterfaz::StringGrid1DblClick(TObject* Sender) {
  if (StringGrid1->Col() > 1) Button2Click(Sender);
  else Editar2Click(Sender);
}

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
  if (fila < 1 || StringGrid1->Cells(0, fila).isEmpty()) return;
  const QString area = StringGrid1->Cells(2, fila);
  TFCalcular dialogo(this, area.isEmpty() ? 0 : A_numero(area));
  dialogo.Panel1->SetCaption(QString("Sector %1 - %2").arg(fila).arg(StringGrid1->Cells(1, fila)));
  dialogo.Incluir_materias = Incluye_materias;
  dialogo.Id_de_sector = QString::number(fila);
  dialogo.Lista_del_sector = &Bloques_de_sector[fila];
  if (dialogo.ShowModal() != mrOk) return;

  StringGrid1->SetCells(2, fila, dialogo.EditArea->Text());
  StringGrid1->SetCells(3, fila, dialogo.Edit2->Text());
  StringGrid1->SetCells(4, fila, dialogo.Edit3->Text());
  StringGrid1->SetCells(5, fila, dialogo.Edit1->Text());
  const QString potencial_a = dialogo.Edit4->Text(), potencial_b = dialogo.Edit5->Text();
  StringGrid1->SetCells(6, fila, potencial_a + (!potencial_a.isEmpty() && !potencial_b.isEmpty() ? " - " : "") + potencial_b);
  StringGrid1->SetCells(7, fila, dialogo.Edit6->Text());
  StringGrid1->SetCells(8, fila, dialogo.Edit7->Text() + "~" + dialogo.Edit8->Text());
  Incluye_materias = dialogo.Incluir_materias;
  Proyecto_guardado = false;
}
