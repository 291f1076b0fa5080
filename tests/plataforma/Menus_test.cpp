#include <QTest>

#include "Prueba_de_formulario.h"
#include "Teclado_de_prueba.h"
#include "formularios/Formulario.h"
#include "formularios/Menus.h"
#include "formularios/Teclas_de_acceso.h"

namespace {

// Siblings, first to last, and the access keys they get.
TEST(Teclas_de_acceso, EachCaptionTakesTheFirstLetterNoSiblingHasTaken) {
  const struct {
    const char* caso;
    QStringList captions;
    QStringList con_teclas;
  } casos[] = {
      {"first letters", {"Archivo", "Datos"}, {"&Archivo", "&Datos"}},
      {"a letter taken goes to the next one", {"Archivo", "Edición", "Ayuda"}, {"&Archivo", "&Edición", "A&yuda"}},
      {"upper and lower case are one key", {"Salir", "es"}, {"&Salir", "&es"}},
      {"written letters are taken first, twice if written twice",
       {"Generar Informe", "&Guardar", "&Guardar Como...", "Abrir", "&Ayuda"},
       {"G&enerar Informe", "&Guardar", "&Guardar Como...", "A&brir", "&Ayuda"}},
      {"separators and blanks get none", {"", "Salir", "", " Ir"}, {"", "&Salir", "", " &Ir"}},
      {"accented letters cannot be typed alone", {"Éxito", "Ñandú", "Índice"}, {"É&xito", "Ñ&andú", "Í&ndice"}},
      {"digits count as keys", {"1 Sector", "2 Sector"}, {"&1 Sector", "&2 Sector"}},
      {"a caption without a free letter gets none", {"Abc", "Bca", "Cab", "Cba"}, {"&Abc", "&Bca", "&Cab", "Cba"}},
      {"an ampersand shown is no key", {"A && B", "&&Alto"}, {"&A && B", "&&A&lto"}},
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(Con_teclas_de_acceso(caso.captions), caso.con_teclas) << caso.caso;
  }
}

using Menus = Prueba_de_formulario;

// A window with a menu bar as the programs build theirs.
struct Ventana_con_menu : TForm {
  Ventana_con_menu() : TForm(nullptr) {
    resize(300, 200);
    Archivo->addActions({Abrir, Salir});
    Edicion->addAction(Pegar);
    Campo->move(10, 60);
  }
  TMainMenu* Barra = new TMainMenu(this);
  QMenu* Archivo = Barra->addMenu("Archivo");
  QMenu* Edicion = Barra->addMenu("Edición");
  TMenuItem* Abrir = new TMenuItem(this, "Abrir");
  TMenuItem* Salir = new TMenuItem(this, "Salir");
  TMenuItem* Pegar = new TMenuItem(this, "Pegar");
  TEdit* Campo = new TEdit(this);
};

// Alt and a menu's letter open it from any control of the window; a letter
// in the open menu chooses its item. Keys follow the items as they come
// and go, and a caption the program writes again is taken as written.
TEST_F(Menus, TheMenusGetAccessKeysThatFollowTheirItems) {
  Ventana_con_menu v;
  v.show();
  QApplication::setActiveWindow(&v);
  v.Campo->setFocus();
  EXPECT_EQ(Menus_de(v.Barra), QStringList({"&Archivo: &Abrir, &Salir", "&Edición: &Pegar"}));

  EXPECT_EQ(Menus_que_abre_con_alt(v.Campo, v.Barra), QStringList({"&Archivo", "&Edición"}));
  int salidas = 0;
  v.Salir->OnClick = [&](TObject*) { ++salidas; };
  EXPECT_TRUE(Elige_del_menu(v.Campo, Qt::Key_A, Qt::Key_S));
  EXPECT_EQ(salidas, 1);
  EXPECT_EQ(Menu_abierto(), nullptr);

  // "&Sincronizar", written so by the program, takes S from "Salir"; a
  // submenu and its items get theirs.
  QMenu* exportar = v.Archivo->addMenu("Exportar");
  exportar->addActions({new TMenuItem(&v, "Datos"), new TMenuItem(&v, "Dibujo")});
  v.Archivo->insertAction(v.Salir, new TMenuItem(&v, "&Sincronizar"));
  v.Abrir->setText("Sacar");
  EXPECT_EQ(Menus_de(v.Barra),
            QStringList({"&Archivo: S&acar, &Sincronizar, Sa&lir, &Exportar (&Datos, D&ibujo)", "&Edición: &Pegar"}));
  v.Archivo->removeAction(exportar->menuAction());
  v.Barra->addMenu("Ayuda");
  EXPECT_EQ(Menus_de(v.Barra), QStringList({"&Archivo: S&acar, &Sincronizar, Sa&lir", "&Edición: &Pegar", "A&yuda: "}));
}

TEST_F(Menus, APopupMenusItemsGetAccessKeys) {
  TPopupMenu menu(nullptr);
  menu.addActions({new TMenuItem(&menu, "Editar el sector"), new TMenuItem(&menu, "Eliminar el sector")});
  menu.addSeparator();
  QStringList textos;
  for (const QAction* accion : menu.actions()) textos << accion->text();
  EXPECT_EQ(textos, QStringList({"&Editar el sector", "E&liminar el sector", ""}));
}

}  // namespace
