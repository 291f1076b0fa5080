#include "EditarListaDeMaterias.h"

#include <unistd.h>

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>

#include "Cargalistadematerias.h"
#include "base/Carpetas.h"
#include "base/Conversiones.h"
#include "base/Errores_del_sistema.h"
#include "base/Excepciones.h"
#include "formularios/Dialogos.h"
#include "textos/Uvalidanumero.h"

namespace {

constexpr int ancho_de_valor = 20;  // what every reader of the list takes

// Every reader splits a line at its last ";" and takes a line that begins
// with ";" for the empty material: a ";" in a value, or at the start of a
// name, would come back as another material.
bool Admite_texto(int columna, const QString& texto) {
  return columna == 0 ? !Trim(texto).startsWith(';') : !texto.contains(';');
}

// A value the readers would take as 0, or cut, would lower the fire load
// of every sector holding the material without a word; the reason, said as
// the end of a sentence, or nothing when the value is good.
QString Problema_de_valor(const QString& valor) {
  if (valor.size() > ancho_de_valor)
    return QString("tiene más de %1 caracteres: \"%2\".\nEscriba los kcal/kg con %1 caracteres a lo sumo.")
        .arg(ancho_de_valor)
        .arg(valor);
  if (!Numero_de(valor)) return QString("no es un número: \"%1\".\nEscriba los kcal/kg con cifras.").arg(valor);
  return {};
}

// Why the folder could not be made, as the system says it when making it:
// the nearest thing on its path that is there is no folder, or cannot be
// written in.
int Motivo_de_carpeta(const QString& carpeta) {
  QString lugar = carpeta;
  while (!Hay_algo_en(lugar) && QFileInfo(lugar).path() != lugar) lugar = QFileInfo(lugar).path();
  if (!QFileInfo(lugar).isDir()) return ENOTDIR;
  return ::access(QFile::encodeName(lugar).constData(), W_OK | X_OK) == 0 ? 0 : errno;
}

// Alphabetical as the material picker shows the list, letter case aside;
// ";0" comes first, since punctuation goes before letters and digits.
void Ordena(QStringList& lineas) {
  QCollator orden(QLocale(QLocale::Spanish, QLocale::Argentina));
  orden.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(lineas.begin(), lineas.end(),
                   [&](const QString& a, const QString& b) { return orden.compare(a, b) < 0; });
}

}  // namespace

TFormListaDeMaterias::TFormListaDeMaterias(QWidget* propietario) : TForm(propietario) {
  Construye_controles();
  // A list that could not be written still opens: the user may save it.
  Carga_lista_de_materias(Lista_de_materias);
  Llena_la_rejilla();
  Aplicar->setEnabled(false);
}

void TFormListaDeMaterias::Construye_controles() {
  SetCaption("Edición de la lista de materias");
  SetClientSize(321, 486);
  SetFont("Segoe UI", 12);

  Label3 = new TLabel(this,
                      "Desde aquí puede editar el nombre o el poder calorífico de alguna de las materias o agregar "
                      "una nueva al final de la lista.");
  Label3->setGeometry(8, 8, 301, 45);
  Label3->setWordWrap(true);
  QPalette azul_oscuro = Label3->palette();
  azul_oscuro.setColor(QPalette::WindowText, QColor(0, 0, 64));
  Label3->setPalette(azul_oscuro);
  Label1 = new TLabel(this, "Materia");
  Label1->move(11, 68);
  Label1->setFont(Fuente("Segoe UI", 13, true));
  Label2 = new TLabel(this, "Poder calorífico");
  Label2->move(183, 68);
  Label2->setFont(Fuente("Segoe UI", 13, true));

  Panel1 = new TPanel(this);
  Panel1->setGeometry(8, 88, 308, 350);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->SetColor(clWhite);
  ValueListEditor1 = new TValueListEditor(Panel1, "Nombre", "[kcalorías/kg]");
  auto relleno = new QVBoxLayout(Panel1);
  relleno->setContentsMargins(1, 1, 1, 1);
  relleno->addWidget(ValueListEditor1);
  ValueListEditor1->setFrameShape(QFrame::NoFrame);
  ValueListEditor1->SetColWidth(0, 169);
  ValueListEditor1->SetDefaultRowHeight(18);
  ValueListEditor1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ValueListEditor1->Admite_texto = Admite_texto;
  ValueListEditor1->OnStringsChange = [this](TObject* s) { ValueListEditor1StringsChange(s); };
  ValueListEditor1->OnClick = [this](TObject* s) { ValueListEditor1Click(s); };

  Panel2 = new TPanel(this);
  Panel2->setGeometry(0, 444, 321, 42);
  Panel2->setFrameShape(QFrame::NoFrame);
  const auto boton = [this](const char* caption, int izquierda) {
    auto nuevo = new TButton(Panel2, caption);
    nuevo->setGeometry(izquierda, 10, 89, 25);
    return nuevo;
  };
  Aceptar = boton("Aceptar", 38);
  Aceptar->ModalResult = mrOk;
  Aceptar->OnClick = [this](TObject* s) { AceptarClick(s); };
  Cancelar = boton("Cancelar", 133);
  Cancelar->ModalResult = mrCancel;
  Aplicar = boton("Aplicar", 228);
  Aplicar->OnClick = [this](TObject* s) { AceptarClick(s); };
}

void TFormListaDeMaterias::Llena_la_rejilla() {
  for (const QString& linea : Lista_de_materias.Strings) {
    const int punto_y_coma = linea.lastIndexOf(';');
    if (punto_y_coma == 0) continue;  // ";0", the empty material, is no row
    ValueListEditor1->Agrega_fila(linea.left(std::max(punto_y_coma, 0)), linea.mid(punto_y_coma + 1, ancho_de_valor));
  }
  ValueListEditor1->Agrega_fila({}, {});
}

bool TFormListaDeMaterias::Guarda_lista_de_materias() {
  const QString repetido = ValueListEditor1->Nombre_repetido();
  if (!repetido.isEmpty()) {
    MessageBoxW(this,
                QString("La materia \"%1\" figura más de una vez en la lista.\nCada materia debe tener un nombre "
                        "propio.")
                    .arg(repetido),
                "Error al guardar los cambios", MB_OK | MB_ICONWARNING);
    return false;
  }
  QStringList lineas = {";0"};
  for (int fila = 1; fila < ValueListEditor1->RowCount(); ++fila) {
    const QString nombre = Trim(ValueListEditor1->Keys(fila));
    const QString valor = Trim(ValueListEditor1->Values(fila));
    if (nombre.isEmpty() || valor.isEmpty()) continue;
    if (const QString problema = Problema_de_valor(valor); !problema.isEmpty()) {
      MessageBoxW(this, QString("El poder calorífico de la materia \"%1\" %2").arg(nombre, problema),
                  "Error al guardar los cambios", MB_OK | MB_ICONWARNING);
      return false;
    }
    lineas << nombre + ";" + valor;
  }
  Ordena(lineas);
  return Guarda_en_el_archivo(lineas);
}

bool TFormListaDeMaterias::Guarda_en_el_archivo(const QStringList& lineas) {
  TStringList escrita;
  escrita.Strings = lineas;
  QString ruta;
  try {
    ruta = Ruta_lista_de_materias();
    if (!Crea_carpeta_de_materias()) {
      Muestra_error_al_guardar(ruta, Texto_de_error(Motivo_de_carpeta(QFileInfo(ruta).path())));
      return false;
    }
    escrita.SaveToFile(ruta, TEncoding::UTF8);
  } catch (const Exception& e) {
    Muestra_error_al_guardar(ruta, e.Message);
    return false;
  }
  Lista_de_materias = escrita;
  return true;
}

void TFormListaDeMaterias::Muestra_error_al_guardar(const QString& ruta, const QString& motivo) {
  MessageBoxW(this,
              "Se produjo un errar al intentar guardar los cambios.\n" + motivo +
                  "\nVerifique que tienen los permisos necesarios para modificar el archivo:\n" + ruta,
              "Error al guardar los cambios", MB_OK | MB_ICONINFORMATION);
}

void TFormListaDeMaterias::AceptarClick(TObject*) {
  if (Guarda_lista_de_materias()) {
    Aplicar->setEnabled(false);
    return;
  }
  // Nothing was written: the dialog stays open with the edits, and
  // "Aplicar" offers to try again.
  SetModalResult(mrNone);
}

void TFormListaDeMaterias::ValueListEditor1StringsChange(TObject*) { Aplicar->setEnabled(true); }

void TFormListaDeMaterias::ValueListEditor1Click(TObject*) {
  const int ultima = ValueListEditor1->RowCount() - 1;
  if (!ValueListEditor1->Values(ultima).isEmpty()) ValueListEditor1->Agrega_fila(" ", {});
}
