#include "formularios/Formulario.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "formularios/Aplicacion.h"
#include "formularios/Respondedor.h"

namespace {

// While a window asks whether it may close, a further request to close it
// is refused. The window manager still offers the window's close button
// then (a close the program began is not blocked behind the question's
// box), and the toolkit would take the window off the screen at once,
// whatever the answer.
class Sin_otro_cierre : public QObject {
public:
  explicit Sin_otro_cierre(QWindow* ventana) : ventana_(ventana) {
    if (ventana_) ventana_->installEventFilter(this);
  }
  ~Sin_otro_cierre() override {
    if (ventana_) ventana_->removeEventFilter(this);
  }

protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() != QEvent::Close) return false;
    evento->ignore();
    return true;
  }

private:
  QPointer<QWindow> ventana_;
};

}  // namespace

TForm::TForm(QWidget* propietario) : QDialog(propietario) {}

void TForm::SetFont(const QString& familia, int alto_en_pixeles) { setFont(Fuente(familia, alto_en_pixeles)); }

void TForm::SetTabOrder(const QList<QWidget*>& orden) {
  for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

void TForm::SetColor(unsigned color) {
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, Color_de(color));
  setPalette(paleta);
  setAutoFillBackground(true);
}

void TForm::SetBorderIcons(unsigned iconos) {
  const bool ventana = iconos & (biMinimize | biMaximize);
  Qt::WindowFlags marcas = (ventana ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (iconos & biSystemMenu) marcas |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (iconos & biMinimize) marcas |= Qt::WindowMinimizeButtonHint;
  if (iconos & biMaximize) marcas |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(marcas);
}

void TForm::Dispara_OnShow() {
  Protegido([this] {
    if (OnShow) OnShow(this);
  });
}

void TForm::Show() {
  show();
  Dispara_OnShow();
}

int TForm::ShowModal() {
  modal_result_ = mrNone;
  setWindowModality(Qt::ApplicationModal);
  show();
  Dispara_OnShow();

  QEventLoop bucle;
  bucle_modal_ = &bucle;
  if (Respondedor::Activo()) {
    // The scripted action runs inside the dialog's own loop, as a person's
    // clicks would.
    QTimer::singleShot(0, this, [this] {
      Protegido([this] { Respondedor::Actua_en_modal(*this); });
      if (modal_result_ == mrNone) SetModalResult(mrCancel);
    });
  }
  if (modal_result_ == mrNone) bucle.exec();
  bucle_modal_ = nullptr;
  hide();
  return modal_result_;
}

void TForm::SetModalResult(int resultado) {
  modal_result_ = resultado;
  // A handler that runs after the button set the result may still take it
  // back, so the loop looks at it only once the handler is done.
  if (bucle_modal_ && resultado != mrNone)
    QTimer::singleShot(0, this, [this] { Termina_si_hay_resultado(); });
}

void TForm::Termina_si_hay_resultado() {
  if (bucle_modal_ && modal_result_ != mrNone) bucle_modal_->quit();
}

void TForm::Close() { close(); }

void TForm::closeEvent(QCloseEvent* evento) {
  bool puede_cerrar = true;
  {
    const Sin_otro_cierre uno_a_la_vez(windowHandle());
    Protegido([&] {
      if (OnCloseQuery) OnCloseQuery(this, puede_cerrar);
    });
  }
  if (!puede_cerrar) {
    evento->ignore();
    return;
  }
  evento->accept();
  if (bucle_modal_) {
    if (modal_result_ == mrNone) modal_result_ = mrCancel;
    bucle_modal_->quit();
  }
  emit Cerrado();
}

TButton* TForm::Boton_con(bool TButton::*marca) const {
  for (TButton* boton : findChildren<TButton*>())
    if (boton->*marca && boton->isVisible() && boton->isEnabled()) return boton;
  return nullptr;
}

TButton* TForm::Boton_de_tecla(int tecla) const {
  if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return Boton_con(&TButton::Default);
  if (tecla == Qt::Key_Escape) return Boton_con(&TButton::Cancel);
  return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* evento) {
  TButton* boton = nullptr;
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) boton = dynamic_cast<TButton*>(focusWidget());
  if (!boton) boton = Boton_de_tecla(evento->key());
  if (boton) {
    Protegido([boton] { boton->Click(); });
    return;
  }
  // Esc without a Cancel button does nothing, like the class library.
  if (evento->key() != Qt::Key_Escape) QDialog::keyPressEvent(evento);
}

void TForm::reject() {
  // QDialog rejects on Esc; only a Cancel button closes a form that way.
}
