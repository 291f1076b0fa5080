#pragma once
// A window of the programs: the main window or a modal dialog.
#include <QDialog>
#include <QEventLoop>

#include "formularios/Controles.h"

// The buttons of a window's title bar.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

class TForm : public QDialog, public TObject {
  Q_OBJECT

public:
  explicit TForm(QWidget* propietario);

  // The size of the window's inside, which the user cannot change, and the
  // typeface of every control, its height in pixels.
  void SetClientSize(int ancho, int alto) { setFixedSize(ancho, alto); }
  void SetFont(const QString& familia, int alto_en_pixeles);
  // The window's background, a colour as the class library writes it (red
  // in the low byte).
  void SetColor(unsigned color);

  // The keyboard's order through the controls, first to last.
  void SetTabOrder(const QList<QWidget*>& orden);
  // Which title-bar buttons the window offers (TBorderIcon values). One
  // that can be minimised or maximised is a window of its own, not a dialog.
  void SetBorderIcons(unsigned iconos);

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }

  // Shows the form modally until a ModalResult is set (by a button, by the
  // program or by closing the window, which gives mrCancel) and returns it.
  // Under test, the action the test scripted for this dialog runs inside.
  int ShowModal();
  void Show();
  void Close();

  // The button that a key presses wherever the focus is: Default for Enter,
  // Cancel for Esc; none for other keys or when the form has no such button.
  TButton* Boton_de_tecla(int tecla) const;

  int ModalResult() const { return modal_result_; }
  void SetModalResult(int resultado);

  TNotifyEvent OnShow;
  // Asked before the form closes; setting the flag false keeps it open.
  std::function<void(TObject* Sender, bool& CanClose)> OnCloseQuery;

signals:
  void Cerrado();

protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

private:
  TButton* Boton_con(bool TButton::*marca) const;
  void Dispara_OnShow();
  void Termina_si_hay_resultado();

  int modal_result_ = mrNone;
  QEventLoop* bucle_modal_ = nullptr;
};
