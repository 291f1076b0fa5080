#pragma once
// Sutelo's window "Sutelo Velmora - Interfaz de acceso", the suite's entry:
// four large buttons start Pirandel, Evacor and the suite's two further
// programs Balvardo and Tesmiro and then close the launcher; its menu
// starts Firmario, opens the help file, the maker's contact page and the
// About box, and exports and imports the data folder.
#include <QMenu>
#include <memory>

#include "base/Carpetas.h"
#include "formularios/Dialogos.h"
#include "formularios/Formulario.h"
#include "formularios/Menus.h"

class TFormPpal : public TForm {
public:
  // Finishes or undoes an interrupted import, saying so in a box, removes
  // what killed exports and imports left, and writes the shared database
  // from its template when there is none; it never opens it. Throws when
  // the template cannot be written. The programs are started from
  // `carpeta_de_programas`.
  explicit TFormPpal(QWidget* propietario, const QString& carpeta_de_programas = Carpeta_del_programa());
  ~TFormPpal() override;

  TSpeedButton* Pirandel;
  TSpeedButton* Evacor;
  TSpeedButton* Presupuestos;
  TSpeedButton* Informes;
  TMainMenu* MainMenu1;
  QMenu* Archivo1;
  QMenu* Ayuda1;
  TMenuItem* AcercadeDeveraziRarovirad1;
  TMenuItem* Salir1;
  TMenuItem* Contacto1;
  QMenu* Herramientas1;
  TMenuItem* DatosEmpresas;
  QMenu* Sincronizar1;
  TMenuItem* Exportar1;
  TMenuItem* Importar1;
  std::unique_ptr<TSaveDialog> SaveDialog1;
  std::unique_ptr<TOpenDialog> OpenDialog1;
  TMenuItem* Contenidodelaayuda1;

  QString Carpeta_datos;  // ends in "/"
  QString Carpeta_de_programas;

  void PirandelClick(TObject* Sender);
  void EvacorClick(TObject* Sender);
  void PresupuestosClick(TObject* Sender);
  void InformesClick(TObject* Sender);
  void DatosEmpresasClick(TObject* Sender);
  void Contenidodelaayuda1Click(TObject* Sender);
  void Contacto1Click(TObject* Sender);
  void AcercadeDeveraziRarovirad1Click(TObject* Sender);
  void Exportar1Click(TObject* Sender);
  void Importar1Click(TObject* Sender);
  void Salir1Click(TObject* Sender);

private:
  void Construye_menus();
  void Construye_botones(int arriba);
  void Construye_dialogos();
};

// The maker's contact page.
extern const char* const Pagina_de_contacto;

// Starts the program (or opens the PDF document) of that name in the
// launcher's folder of programs. When it fails and `mostrar_errores` is
// set, shows Muestra_error_ejecucion.
void Ejecuta_programa(TFormPpal& formulario, const QString& nombre, bool mostrar_errores);
// The start-error box "Error de acceso": the path in square brackets and
// Sutelo's text for the code.
void Muestra_error_ejecucion(TForm& formulario, int codigo, const QString& ruta);

// The "Exportar" command: packs the data files under the progress window,
// asks for the file to write the archive to and writes it; its success box
// names what the data folder holds that was not exported.
void Exportar_datos(TFormPpal& formulario);
// The "Importar" command: asks for an archive and, under the progress
// window, replaces the data files with its files after a backup, whose
// path the success box gives.
void Importar_datos(TFormPpal& formulario);
