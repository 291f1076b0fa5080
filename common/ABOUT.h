#pragma once
// Pirandel's About box: emblem, name, version, legal notice, the regulation
// the calculation follows, and a link to the maker's web page.
#include <QString>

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
// The suite's version, as the build sets it.
Version_de_programa Version_del_programa();
// "Versión " and the four numbers joined by ".", without leading zeros.
QString Texto_de_version(const Version_de_programa& version);

// The maker's web page, as the box shows it and as it opens.
extern const char* const Pagina_del_fabricante;

class TAboutBox : public TForm {
public:
  explicit TAboutBox(QWidget* propietario);

  TPanel* Panel1;
  TImage* ProgramIcon;
  TLabel* ProductName;
  TLabel* Version;
  TLabel* Copyright;
  TLabel* Derechos;
  TLabel* Label1;  // the web page, shown as a link
  TLabel* Comments;
  TButton* OKButton;

  // Opens the maker's web page; when no browser starts, nothing is shown.
  void Label1Click(TObject* Sender);

protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};
