#pragma once
// The uses of a building as the condition choosers show them: one panel per
// use in a column, full width, or a heading beside the uses it groups. The
// choosers differ only in what each use gives.
#include <array>
#include <functional>
#include <vector>

#include "formularios/Formulario.h"
#include "formularios/Listas.h"

enum class Lugar_de_uso { entero, titulo, parte };

struct Uso_del_edificio {
  const char* Caption;
  Lugar_de_uso Lugar;
  int Arriba;
  int Alto;
  std::vector<const char*> Riesgos;  // the risk classes offered, " 1" to " 4"
};

constexpr int Numero_de_usos = 24;
constexpr unsigned Color_de_uso_elegido = 15000777;
constexpr unsigned Color_de_fondo_de_usos = 16579836;

// Index 1 to 24; index 0 is no use.
const std::array<Uso_del_edificio, Numero_de_usos + 1>& Usos_del_edificio();

// Makes the 24 panels inside the parent, named "Panel1" to "Panel24", white;
// a click on any but the headings runs al_elegir.
void Construye_paneles_de_usos(QWidget* padre, TPanel* (&paneles)[Numero_de_usos + 1],
                               const std::function<void(TObject*)>& al_elegir);

// The number of the panel, 0 when it is none of them.
int Numero_de_uso(TPanel* const (&paneles)[Numero_de_usos + 1], const TObject* panel);

// What the two choosers share: the use panels, the risk list, the memo that
// shows the regulation's text and the two buttons. Each adds what its uses
// give and handles the clicks.
class TFSelector_de_uso : public TForm {
public:
  TButton* Button1;
  TButton* Button2;
  TPanel* PanelBase;
  TPanel* Panel[Numero_de_usos + 1];  // Panel[1] to Panel[24]; Panel[0] unused
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label6;
  TLabel* Label4;
  TListBox* ListBox1;
  TMemo* Memo1;

  virtual void Panel1Click(TObject* Sender) = 0;
  virtual void ListBox1Click(TObject* Sender) = 0;

protected:
  // encabezado and rotulo: the two lines over the chooser's own list.
  TFSelector_de_uso(QWidget* propietario, const QString& caption, const char* encabezado, const char* rotulo);
  TLabel* Etiqueta(const char* texto, int izquierda, int arriba);
  // Paints the clicked use as the chosen one and empties the risk list and
  // the memo; its number, 0 when Sender is no use.
  int Elige_uso(TObject* Sender);

  // The uses by keyboard, as a group of options: Tab reaches the use shown
  // as chosen, Up and Down choose the use above or below it (as a click
  // would) and Space chooses the one with the focus.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  TPanel* Panel_elegido = nullptr;

private:
  void Deja_el_foco_en(int uso);
};
