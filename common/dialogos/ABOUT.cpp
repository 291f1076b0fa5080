/*
 * Builds a program's About box from a layout value. The constructor reads only that value: it
 * creates a sunken panel that holds the emblem and the labels at the layout's places, and the OK
 * button on the form itself. The version label gets the running program's numbers, which are
 * parsed from the application object's version text and joined again. The link label looks like a
 * link, and a left click on it is caught by the event filter, which opens the maker's page.
 */
#include "dialogos/ABOUT.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QUrl>

#include "dialogos/Iconos.h"
#include "formularios/Sistema.h"

const char* const Pagina_del_fabricante = "https://www.velmora.com.ar";

namespace {

// Takes the font by value and hands back the same face, underlined.
QFont Subrayada(QFont fuente) {
  fuente.setUnderline(true);
  return fuente;
}

}  // namespace

Version_de_programa Version_desde_texto(const QString& texto) {
  // Static, so the pattern is compiled only once.
  static const QRegularExpression forma(R"(^[0-9]{1,9}(\.[0-9]{1,9}){0,3}$)");
  Version_de_programa version;
  if (!forma.match(texto).hasMatch()) return version;
  const QStringList numeros = texto.split('.');
  int* const campos[] = {&version.Mayor, &version.Menor, &version.Revision, &version.Compilacion};
  for (int i = 0; i < numeros.size(); ++i) *campos[i] = numeros[i].toInt();
  return version;
}

Version_de_programa Version_del_programa() {
  return Version_desde_texto(QCoreApplication::applicationVersion());
}

QString Texto_de_version(const Version_de_programa& version) {
  return QString("%1.%2.%3.%4").arg(version.Mayor).arg(version.Menor).arg(version.Revision).arg(version.Compilacion);
}

Disenio_de_acerca_de Acerca_de_pirandel() {
  // The values follow the order of the struct's fields. Subtitulo keeps its default nullopt, so
  // this box gets no Label2. The link's text is only the page's host.
  return {
      "Acerca de Pirandel Velmora",
      {500, 280},
      Fuente("Segoe UI", 12),
      {8, 8, 484, 234},
      {12, 12, 189, 189},
      Emblema_de_pirandel(),
      {"Pirandel", {216, 6, 150, 30}, Fuente("Segoe UI", 21, true)},
      {"Versión ", {216, 36, 200, 20}, Fuente("Segoe UI", 15, true)},
      {{"Copyright © Velmora", {218, 73, 185, 15}, Fuente("Segoe UI", 12)},
       {"Todos los derechos reservados.", {218, 94, 185, 15}, Fuente("Segoe UI", 12)}},
      {QUrl(Pagina_del_fabricante).host(), {218, 117, 160, 16}, Subrayada(Fuente("Arial", 13))},
      {"Cálculo analítico conforme a la Ley 19587 de Deveraz i Rarovirad en el Trabajo, dec. 351/79, Capítulo 18 - "
       "Anexo VII",
       {207, 153, 247, 51},
       Fuente("Segoe UI", 12)},
      "Aceptar",
      {417, 248, 75, 25},
  };
}

TAboutBox::TAboutBox(QWidget* propietario, const Disenio_de_acerca_de& disenio) : TForm(propietario) {
  SetCaption(disenio.Titulo);
  SetClientSize(disenio.Area.width(), disenio.Area.height());
  setFont(disenio.Fuente);

  Panel1 = new TPanel(this);
  Panel1->setGeometry(disenio.Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  // The labels are children of Panel1, so their rectangles are in panel coordinates.
  const auto etiqueta = [this](const Rotulo_de_acerca_de& rotulo, const QString& texto) {
    auto nueva = new TLabel(Panel1, texto);
    nueva->setGeometry(rotulo.Lugar);
    nueva->setFont(rotulo.Fuente);
    return nueva;
  };

  ProgramIcon = new TImage(Panel1);
  ProgramIcon->setGeometry(disenio.Lugar_del_emblema);
  ProgramIcon->SetPicture(disenio.Emblema);
  ProductName = etiqueta(disenio.Nombre, disenio.Nombre.Texto);
  // Label2 stays nullptr when the layout has no subtitle.
  if (disenio.Subtitulo) Label2 = etiqueta(*disenio.Subtitulo, disenio.Subtitulo->Texto);
  Version = etiqueta(disenio.Version, disenio.Version.Texto + Texto_de_version(Version_del_programa()));
  for (const Rotulo_de_acerca_de& derechos : disenio.Derechos) Derechos.push_back(etiqueta(derechos, derechos.Texto));

  Label1 = etiqueta(disenio.Enlace, disenio.Enlace.Texto);
  // Blue text and the hand cursor make the label look like a link. The event filter sends its
  // clicks to eventFilter below.
  QPalette azul = Label1->palette();
  azul.setColor(QPalette::WindowText, Qt::blue);
  Label1->setPalette(azul);
  Label1->setCursor(Qt::PointingHandCursor);
  Label1->installEventFilter(this);

  Comments = etiqueta(disenio.Comentario, disenio.Comentario.Texto);
  Comments->setWordWrap(true);

  OKButton = new TButton(this, disenio.Boton);
  OKButton->setGeometry(disenio.Lugar_del_boton);
  OKButton->Default = true;
  // As the default button, Enter closes the box with mrOk.
  OKButton->ModalResult = mrOk;
}

bool TAboutBox::eventFilter(QObject* objeto, QEvent* evento) {
  // Only the release of the left button on Label1 is consumed. Every other event goes on to TForm.
  if (objeto == Label1 && evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    Label1Click(Label1);
    return true;
  }
  return TForm::eventFilter(objeto, evento);
}

// Opens the full page constant, not the label's text, which holds only the host.
void TAboutBox::Label1Click(TObject*) { Abre_documento(Pagina_del_fabricante); }
