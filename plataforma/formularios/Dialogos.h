#pragma once
// Message boxes and file dialogs. Under test none of them opens but a
// message box that the test asks to see: the answers come from Respondedor.
#include <QObject>
#include <QString>
#include <QWidget>

enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON2 = 0x100,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Shows the text with the caption, the icon and the buttons of `tipo`;
// returns the ID of the button pressed. Esc and closing the box press
// "Cancelar", or the only button; a box with "Sí" and "No" only takes no
// other answer than those two.
int MessageBoxW(QWidget* propietario, const QString& texto, const QString& titulo, unsigned tipo);
// An OK box captioned with the application's title.
void ShowMessage(const QString& texto);

// Open and save dialogs. Filter: "description|*.ext|description|*.ext".
// Like every component, a dialog is freed with its owner; one without an
// owner belongs to whoever made it.
class TFileDialogBase : public QObject {
public:
  explicit TFileDialogBase(QWidget* propietario) : QObject(propietario), propietario_(propietario) {}

  // True with FileName set when the user chose a file. A name without an
  // extension gets DefaultExt (see Con_extension).
  bool Execute();

  QString DefaultExt;
  QString Filter;
  QString Title;
  QString FileName;
  QString InitialDir;

protected:
  // The path the user chose, starting at `inicio`; empty when cancelled.
  virtual QString Pregunta(const QString& filtro_qt, const QString& inicio) = 0;
  // Whether the path, with its extension, may be taken; false shows the
  // dialog again.
  virtual bool Admite(const QString&) { return true; }
  // The chosen path with DefaultExt added when it has no extension.
  virtual QString Con_extension(const QString& elegido) const;
  QWidget* propietario_;
};

class TOpenDialog : public TFileDialogBase {
public:
  using TFileDialogBase::TFileDialogBase;

protected:
  QString Pregunta(const QString& filtro_qt, const QString& inicio) override;
  // A name that is nothing, even with its extension, is told as missing and
  // the dialog shows again.
  bool Admite(const QString& ruta) override;
  // A file that exists under the very name chosen is that file, extension
  // or not (an archive exported as "datos" opens as it is).
  QString Con_extension(const QString& elegido) const override;
};

// Asks before replacing an existing file: the file that will be written,
// with the extension the dialog adds.
class TSaveDialog : public TFileDialogBase {
public:
  using TFileDialogBase::TFileDialogBase;

protected:
  QString Pregunta(const QString& filtro_qt, const QString& inicio) override;
  bool Admite(const QString& ruta) override;
};
