#pragma once
// The About box of the suite's programs: the program's emblem and name, the
// version of the running program, the rights lines, a link to the maker's
// web page and a short description. One class; each program brings its
// own layout, texts and emblem.
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "formularios/Formulario.h"

// The four numbers of a version.
struct Version_de_programa {
  int Mayor = 0;
  int Menor = 0;
  int Revision = 0;
  int Compilacion = 0;
};

// "a", "a.b", "a.b.c" or "a.b.c.d" of decimal numbers (missing ones are 0);
// anything else gives 0.0.0.0.
Version_de_programa Version_desde_texto(const QString& texto);
// The running program's version, as its application object holds it;
// 0.0.0.0 when it has none.
Version_de_programa Version_del_programa();
// The four numbers joined by ".", without leading zeros: "2.10.0.15".
QString Texto_de_version(const Version_de_programa& version);

// The maker's web page, as the box shows it and as it opens.
extern const char* const Pagina_del_fabricante;

// A label of the box: its text, its place in the panel and its typeface.
struct Rotulo_de_acerca_de {
  QString Texto;
  QRect Lugar;
  QFont Fuente;
};

// One program's About box.
struct Disenio_de_acerca_de {
  QString Titulo;
  QSize Area;  // the window's inside
  QFont Fuente;
  QRect Panel;
  QRect Lugar_del_emblema;
  QPixmap Emblema;
  Rotulo_de_acerca_de Nombre;
  Rotulo_de_acerca_de Version;  // its text goes before the numbers
  std::vector<Rotulo_de_acerca_de> Derechos;
  Rotulo_de_acerca_de Enlace;  // its text is the web page's address
  Rotulo_de_acerca_de Comentario;  // word-wrapped
  QString Boton;
  QRect Lugar_del_boton;  // in the window
  std::optional<Rotulo_de_acerca_de> Subtitulo = std::nullopt;  // under the name, when the program has one
};

// Pirandel's box.
Disenio_de_acerca_de Acerca_de_pirandel();

class TAboutBox : public TForm {
public:
  TAboutBox(QWidget* propietario, const Disenio_de_acerca_de& disenio);

  TPanel* Panel1;
  TImage* ProgramIcon;
  TLabel* ProductName;
  TLabel* Label2 = nullptr;  // the subtitle, when the layout has one
  TLabel* Version;
  std::vector<TLabel*> Derechos;
  TLabel* Label1;  // the web page, shown as a link
  TLabel* Comments;
  TButton* OKButton;

  // Opens the maker's web page; when no browser starts, nothing is shown.
  void Label1Click(TObject* Sender);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
