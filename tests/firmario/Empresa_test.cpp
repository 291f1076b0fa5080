#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QTextCursor>
#include <functional>

#include "Directorio_de_prueba.h"
#include "Entrada_de_prueba.h"
#include "Prueba_de_formulario.h"
#include "UContacto.h"
#include "UDomicilio.h"
#include "Uempresa.h"
#include "datos/Basededatos.h"
#include "directorio/Directorio.h"
#include "formularios/Dialogos.h"
#include "textos/Textos.h"

namespace {

using namespace Qt::StringLiterals;

QStringList Lineas(const TListBox* lista) {
  QStringList lineas;
  for (int i = 0; i < lista->Count(); ++i) lineas << lista->Item(i);
  return lineas;
}

// What the user types or pastes over the whole text.
void Escribe_en(TEdit* edit, const QString& texto) {
  edit->selectAll();
  edit->insert(texto);
}

// As a person's pick: the list shows the item and tells the form.
void Elige_rol(TComboBox* roles, int indice) {
  roles->setCurrentIndex(indice);
  emit roles->activated(indice);
}

void Pulsa(QWidget* boton) { QTest::mouseClick(boton, Qt::LeftButton); }

void Elige_linea(TListBox* lista, int linea) { lista->SetItemIndex(linea); }

// A stored company with a contact the list window never shows (notes
// only) and three addresses.
class Dialogo_de_empresa : public Prueba_de_formulario {
protected:
  void SetUp() override {
    Prueba_de_formulario::SetUp();
    Abre_directorio_nuevo(base);
    id = Agrega_empresa(base, "Ñandú S.A.", "30-1", "2");
    Agrega_persona(base, id, "José", "Pérez", "Interno 12");
    Agrega_persona(base, id, "", "", "Llamar de mañana");
    Agrega_persona(base, id, "Ana", "", "");
    Agrega_domicilio(base, id, "Av. O'Higgins 1234", "Córdoba");
    Agrega_domicilio(base, id, "", "Rosario");
    Ejecuta_con(base, "INSERT INTO Domicilios (entidad, codigopostal) VALUES (?, 'X5000');", {id});
    filas_iniciales = Tablas();
  }

  Filas Tablas() {
    Filas todas = Consulta(base, "SELECT 'E', id, nombre, CUIT, rol FROM Entidades ORDER BY id;");
    for (const auto& fila :
         Consulta(base, "SELECT 'P', id, entidad, apellido, nombre, Notas FROM Personas ORDER BY id;"))
      todas.push_back(fila);
    for (const auto& fila : Consulta(base, "SELECT 'D', id, entidad, calle, ciudad, codigopostal, provincia, pais"
                                           " FROM Domicilios ORDER BY id;"))
      todas.push_back(fila);
    return todas;
  }

  // In the shown dialog, "Agregar", a contact named Luis typed as a person
  // types it, each line of the notes ended by Enter but the last, and
  // "Aceptar"; the dialog's result.
  int Agrega_contacto_y_acepta(TFEmpresa& d, const QString& apellido, const QStringList& notas) {
    Respondedor::Al_mostrar([&](TForm&) {
      Pulsa(d.BAgregarPersona);
      Pulsa(d.BAceptar);
    });
    Respondedor::Al_mostrar([&](TForm& f) {
      auto& contacto = dynamic_cast<TFContacto&>(f);
      Escribe_en(contacto.Edit1, "Luis");
      Escribe_en(contacto.Edit2, apellido);
      contacto.Memo1->setFocus();
      for (qsizetype i = 0; i < notas.size(); ++i) {
        if (i > 0) QTest::keyClick(contacto.Memo1, Qt::Key_Return);
        QTest::keyClicks(contacto.Memo1, notas[i]);
      }
      Pulsa(contacto.Button1);
    });
    return d.ShowModal();
  }

  // A company's rows without their ids, which a save of its lists renews:
  // the company, its contacts, its addresses.
  Filas Filas_de(const QString& empresa) {
    const std::string es = empresa.toStdString();
    Filas filas = Consulta(base, "SELECT 'E', nombre, CUIT, rol FROM Entidades WHERE id = " + es + ";");
    for (auto& fila :
         Consulta(base, "SELECT 'P', nombre, apellido, Notas FROM Personas WHERE entidad = " + es + " ORDER BY id;"))
      filas.push_back(fila);
    for (auto& fila : Consulta(base, "SELECT 'D', calle, ciudad, codigopostal, provincia, pais FROM Domicilios"
                                     " WHERE entidad = " +
                                         es + " ORDER BY id;"))
      filas.push_back(fila);
    return filas;
  }

  // Every row of the other companies, ids and all.
  Filas Filas_de_las_otras(const QString& empresa) {
    Filas otras;
    for (auto& fila : Tablas())
      if ((fila[0] == "E" ? fila[1] : fila[2]) != empresa.toStdString()) otras.push_back(fila);
    return otras;
  }

  Velsqlite base;
  QString id;
  Filas filas_iniciales;
};

TEST_F(Dialogo_de_empresa, AStoredCompanyOpensWithAllItsStoredContactsAndAddresses) {
  TFEmpresa d(nullptr, base, id);
  EXPECT_EQ(d.Caption(), "Alta de Empresa");
  EXPECT_EQ(d.Edit1->Text(), "Ñandú S.A.");
  EXPECT_EQ(d.Edit2->Text(), "30-1");
  EXPECT_EQ(d.ComboBox1->Text(), "Proveedor");
  EXPECT_EQ(Lineas(d.ListBox1), QStringList({"José Pérez", " ", "Ana "}));
  EXPECT_EQ(Lineas(d.ListBox2), QStringList({"Av. O'Higgins 1234 - Córdoba", " - Rosario", " - X5000"}));
  EXPECT_TRUE(d.Es_edicion);
  EXPECT_FALSE(d.Datos_modificados || d.Rol_modificado || d.Contactos_modificados || d.Domicilios_modificados);
}

TEST_F(Dialogo_de_empresa, TheStoredRoleSelectsItsNameOrNone) {
  const struct {
    const char* rol;
    int indice;
  } casos[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"7", -1}, {"0", -1}, {"", -1}, {"abc", -1}};
  for (const auto& caso : casos) {
    Ejecuta_con(base, "UPDATE Entidades SET rol = ? WHERE id = ?;", {caso.rol, id});
    TFEmpresa d(nullptr, base, id);
    EXPECT_EQ(d.ComboBox1->ItemIndex(), caso.indice) << caso.rol;
  }
  TFEmpresa nueva(nullptr, base, "0");
  EXPECT_EQ(nueva.ComboBox1->Text(), "Cliente");
  EXPECT_FALSE(nueva.Es_edicion);
  EXPECT_EQ(nueva.ListBox1->Count() + nueva.ListBox2->Count(), 0);
}

// Saving a changed contact list replaces all the company's contacts: the
// ones the list window's record lacked must be there too.
TEST_F(Dialogo_de_empresa, SavingAChangedContactListKeepsTheContactsTheRecordLacked) {
  TFEmpresa d(nullptr, base, id);
  ASSERT_EQ(Agrega_contacto_y_acepta(d, "O'Neill", {"Guardia", "Noche"}), mrOk);

  EXPECT_EQ(Contactos_de(base, id), (std::vector<DatosContacto>{{"José", "Pérez", "Interno 12"},
                                                                {"", "", "Llamar de mañana"},
                                                                {"Ana", "", ""},
                                                                {"Luis", "O'Neill", "Guardia\r\nNoche"}}));
  EXPECT_EQ(Consulta(base, "SELECT count(*) FROM Domicilios;"), (Filas{{"3"}}));
}

// What the user types on two lines goes to the directory with CR LF, as
// the earlier programs store notes, and shows again as it was typed.
TEST_F(Dialogo_de_empresa, ANoteTypedOnTwoLinesIsStoredWithCrLfAndReadsBackAsTyped) {
  TFEmpresa d(nullptr, base, id);
  ASSERT_EQ(Agrega_contacto_y_acepta(d, "", {"Guardia", "Noche"}), mrOk);
  EXPECT_EQ(Consulta(base, "SELECT Notas FROM Personas WHERE nombre = 'Luis';"), (Filas{{"Guardia\r\nNoche"}}));

  DatosContacto leido = Contactos_de(base, id).back();
  TFContacto contacto(nullptr, &leido);
  EXPECT_EQ(contacto.Memo1->document()->blockCount(), 2);
  EXPECT_EQ(contacto.Memo1->toPlainText(), "Guardia\nNoche");
}

// Notes stored with bare line feeds, or with CR LF, show their lines; a
// note the user leaves as it was shown goes back byte for byte, while one
// the user changes is stored with CR LF throughout.
TEST_F(Dialogo_de_empresa, StoredNotesShowTheirLinesAndGoBackAsTheyCameUnlessChanged) {
  Agrega_persona(base, id, "Lía", "Sosa", "Turno\nmañana");
  Agrega_persona(base, id, "Eva", "Paz", "Llamar\r\nantes");
  Agrega_persona(base, id, "Raúl", "Gil", "Piso 3\nOficina B");
  const struct {
    int linea;
    bool cambia;  // a line added at the end
    const char* guardado;
  } casos[] = {
      {3, false, "Turno\nmañana"},
      {4, false, "Llamar\r\nantes"},
      {5, true, "Piso 3\r\nOficina B\r\nTimbre 2"},
  };
  TFEmpresa d(nullptr, base, id);
  d.show();
  for (const auto& caso : casos) {
    Respondedor::Al_mostrar([&](TForm& f) {
      auto& contacto = dynamic_cast<TFContacto&>(f);
      EXPECT_EQ(contacto.Memo1->document()->blockCount(), 2) << caso.linea;
      if (caso.cambia) {
        contacto.Memo1->setFocus();
        contacto.Memo1->moveCursor(QTextCursor::End);
        QTest::keyClick(contacto.Memo1, Qt::Key_Return);
        QTest::keyClicks(contacto.Memo1, "Timbre 2");
      }
      Pulsa(contacto.Button1);
    });
    Elige_linea(d.ListBox1, caso.linea);
    Pulsa(d.BEditarPersona);
  }
  Pulsa(d.BAceptar);
  ASSERT_EQ(d.ModalResult(), mrOk);
  const Filas notas = Consulta(base, "SELECT Notas FROM Personas ORDER BY id;");
  ASSERT_EQ(notas.size(), 6u);
  for (const auto& caso : casos) EXPECT_EQ(notas[caso.linea][0], Ansi(caso.guardado)) << caso.linea;
}

TEST_F(Dialogo_de_empresa, AcceptWithoutAChangeWritesNothing) {
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([&](TForm&) { Pulsa(d.BAceptar); });
  EXPECT_EQ(d.ShowModal(), mrCancel);
  EXPECT_EQ(Tablas(), filas_iniciales);
}

// Each command counts as a change, even cancelled: the list is rewritten
// as it stands, and only that table is touched.
TEST_F(Dialogo_de_empresa, ACancelledCommandStillRewritesItsListUnchanged) {
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([&](TForm&) {
    Pulsa(d.BAgregarDomicilio);
    Pulsa(d.BAceptar);
  });
  Respondedor::Al_mostrar([](TForm& f) { Pulsa(dynamic_cast<TFDomicilio&>(f).BCancelar); });
  ASSERT_EQ(d.ShowModal(), mrOk);

  const Filas despues = Tablas();
  ASSERT_EQ(despues.size(), filas_iniciales.size());
  for (std::size_t i = 0; i < despues.size(); ++i) {
    if (despues[i][0] == "D") {
      EXPECT_NE(despues[i][1], filas_iniciales[i][1]) << "the addresses are written anew";
      EXPECT_EQ(std::vector(despues[i].begin() + 2, despues[i].end()),
                std::vector(filas_iniciales[i].begin() + 2, filas_iniciales[i].end()));
    } else {
      EXPECT_EQ(despues[i], filas_iniciales[i]);
    }
  }
}

TEST_F(Dialogo_de_empresa, ChangingOnlyTheRoleUpdatesOnlyTheCompanysRow) {
  Ejecuta_con(base, "UPDATE Entidades SET rol = 7 WHERE id = ?;", {id});
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([&](TForm&) {
    Elige_rol(d.ComboBox1, 2);
    Pulsa(d.BAceptar);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);

  Filas esperadas = filas_iniciales;
  esperadas[0][4] = "3";
  EXPECT_EQ(Tablas(), esperadas);
}

TEST_F(Dialogo_de_empresa, ANameWithoutARoleIsSavedWithRoleZero) {
  Ejecuta_con(base, "UPDATE Entidades SET rol = '' WHERE id = ?;", {id});
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([&](TForm&) {
    Escribe_en(d.Edit1, "Ñandú S.R.L.");
    Pulsa(d.BAceptar);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Consulta(base, "SELECT nombre, CUIT, rol FROM Entidades;"), (Filas{{Ansi("Ñandú S.R.L."), "30-1", "0"}}));
}

TEST_F(Dialogo_de_empresa, AnEmptyNameIsAskedForAndTheDialogStaysOpen) {
  TFEmpresa d(nullptr, base, "0");
  Respondedor::Al_mostrar([&](TForm& f) {
    Pulsa(d.BAgregarPersona);
    Pulsa(d.BAceptar);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.ModalResult(), mrNone);
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto, "Escriba el nombre de la empresa.");
    EXPECT_EQ(d.Lista_contactos.size(), 1u);
    Escribe_en(d.Edit1, "Nueva");
    Pulsa(d.BAceptar);
  });
  Respondedor::Al_mostrar([](TForm& f) {
    Escribe_en(dynamic_cast<TFContacto&>(f).Edit1, "Ana");
    Pulsa(dynamic_cast<TFContacto&>(f).Button1);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Consulta(base, "SELECT e.nombre, p.nombre FROM Entidades e JOIN Personas p ON p.entidad = e.id"
                           " WHERE e.nombre = 'Nueva';"),
            (Filas{{"Nueva", "Ana"}}));
}

// SQLite opens a file it may not write read-only; "mode=ro" gives that
// state also to root, whom file modes do not stop.
TEST_F(Dialogo_de_empresa, AFailedSaveIsShownAndKeepsWhatWasTyped) {
  Velsqlite solo_lectura(URI_base_de_datos() + "?mode=ro");
  TFEmpresa d(nullptr, solo_lectura, id);
  Respondedor::Al_mostrar([&](TForm& f) {
    Escribe_en(d.Edit1, "Otro nombre");
    Elige_linea(d.ListBox2, 0);
    Pulsa(d.BEliminarDomicilio);
    Pulsa(d.BAceptar);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.ModalResult(), mrNone);
    EXPECT_EQ(d.Edit1->Text(), "Otro nombre");
    EXPECT_EQ(d.ListBox2->Count(), 2);
    f.close();
  });
  EXPECT_EQ(d.ShowModal(), mrCancel);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Guardar.");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            "Se produjo un error al intentar guardar los datos de la empresa.\n\nLa base de datos es de solo lectura");
  EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONERROR));
  EXPECT_EQ(Tablas(), filas_iniciales);
}

// A list that cannot be read cannot be changed either, so no save replaces
// rows the dialog never saw.
TEST_F(Dialogo_de_empresa, AListThatCannotBeReadIsShownAndLeftAlone) {
  base.Ejecuta("ALTER TABLE Domicilios RENAME TO Otros;");
  TFEmpresa d(nullptr, base, id);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Error al leer Domicilios");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto, "no such table: Domicilios");
  EXPECT_EQ(d.ListBox2->Count(), 0);
  EXPECT_FALSE(d.BAgregarDomicilio->isEnabled());
  EXPECT_EQ(d.ListBox1->Count(), 3);

  Respondedor::Al_mostrar([&](TForm&) {
    Escribe_en(d.Edit2, "30-2");
    Pulsa(d.BAceptar);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  base.Ejecuta("ALTER TABLE Otros RENAME TO Domicilios;");
  Filas esperadas = filas_iniciales;
  esperadas[0][3] = "30-2";
  EXPECT_EQ(Tablas(), esperadas);
}

TEST_F(Dialogo_de_empresa, ContactAndAddressCommandsWithoutALineSaySoOrDoNothing) {
  const struct {
    const char* caso;
    TButton* TFEmpresa::*boton;
    bool vaciar;
    const char* titulo;
    const char* texto;
  } casos[] = {
      {"edit contact", &TFEmpresa::BEditarPersona, false, "Persona de contacto.",
       "Seleccione la persona que desea editar."},
      {"delete contact", &TFEmpresa::BEliminarPersona, false, "Persona de Contacto.",
       "Seleccione la persona de quién desea eliminar los datos."},
      {"edit address", &TFEmpresa::BEditarDomicilio, false, "Editar domicilio.",
       "Seleccione el domicilio que desea modificar."},
      {"delete address", &TFEmpresa::BEliminarDomicilio, false, "Eliminar domicilio.",
       "Seleccione el domicilio que desea eliminar."},
      {"edit address of none", &TFEmpresa::BEditarDomicilio, true, "Editar domicilio.",
       "Seleccione el domicilio que desea modificar."},
      {"edit contact of none", &TFEmpresa::BEditarPersona, true, nullptr, nullptr},
  };
  for (const auto& caso : casos) {
    Respondedor::Activa(true);
    TFEmpresa d(nullptr, base, caso.vaciar ? QString("0") : id);
    Pulsa(d.*caso.boton);
    if (caso.titulo) {
      ASSERT_EQ(Respondedor::Cajas().size(), 1) << caso.caso;
      EXPECT_EQ(Respondedor::Cajas()[0].Titulo, caso.titulo) << caso.caso;
      EXPECT_EQ(Respondedor::Cajas()[0].Texto, caso.texto) << caso.caso;
      EXPECT_EQ(Respondedor::Cajas()[0].Tipo, unsigned(MB_OK | MB_ICONINFORMATION)) << caso.caso;
    } else {
      EXPECT_TRUE(Respondedor::Cajas().isEmpty()) << caso.caso;
    }
    EXPECT_EQ(d.Lista_contactos.size(), caso.vaciar ? 0u : 3u) << caso.caso;
    EXPECT_TRUE(d.Contactos_modificados || d.Domicilios_modificados) << caso.caso;
  }
}

// Editing works on a copy: "Cancelar" leaves the line as it was, a double
// click is "Editar", and deleting removes the selected line only.
TEST_F(Dialogo_de_empresa, EditingAndDeletingLinesChangeOnlyTheChosenEntry) {
  TFEmpresa d(nullptr, base, id);
  d.show();
  Respondedor::Al_mostrar([](TForm& f) {
    auto& contacto = dynamic_cast<TFContacto&>(f);
    EXPECT_EQ(contacto.Memo1->Text(), "Llamar de mañana");  // notes alone are shown too
    Escribe_en(contacto.Edit2, "Borrado");
    Pulsa(contacto.Button2);
  });
  Elige_linea(d.ListBox1, 1);
  Pulsa(d.BEditarPersona);
  EXPECT_EQ(d.Lista_contactos[1], (DatosContacto{"", "", "Llamar de mañana"}));

  Respondedor::Al_mostrar([](TForm& f) {
    auto& domicilio = dynamic_cast<TFDomicilio&>(f);
    EXPECT_EQ(domicilio.Edit2->Text(), "Rosario");
    Escribe_en(domicilio.Edit1, "San Martín 50");
    Escribe_en(domicilio.Edit5, "Argentina");
    Pulsa(domicilio.BAceptar);
  });
  // A double click comes after a click, as the mouse gives it.
  const QPoint segundo = d.ListBox2->visualItemRect(d.ListBox2->item(1)).center();
  QTest::mouseClick(d.ListBox2->viewport(), Qt::LeftButton, {}, segundo);
  QTest::mouseDClick(d.ListBox2->viewport(), Qt::LeftButton, {}, segundo);
  EXPECT_EQ(Lineas(d.ListBox2),
            QStringList({"Av. O'Higgins 1234 - Córdoba", "San Martín 50 - Rosario - Argentina", " - X5000"}));

  Elige_linea(d.ListBox1, 0);
  Pulsa(d.BEliminarPersona);
  EXPECT_EQ(Lineas(d.ListBox1), QStringList({" ", "Ana "}));
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

TEST_F(Dialogo_de_empresa, AnAddedContactOrAddressWithNothingInItIsDropped) {
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([](TForm& f) {
    dynamic_cast<TFContacto&>(f).Memo1->SetText("solo notas");
    Pulsa(dynamic_cast<TFContacto&>(f).Button1);
  });
  Pulsa(d.BAgregarPersona);
  Respondedor::Al_mostrar([](TForm& f) { Pulsa(dynamic_cast<TFDomicilio&>(f).BAceptar); });
  Pulsa(d.BAgregarDomicilio);
  EXPECT_EQ(d.Lista_contactos.size(), 3u);
  EXPECT_EQ(d.Lista_domicilios.size(), 3u);
}

// Whatever enters a field, line breaks of every kind and characters the
// code page lacks, is stored in no more bytes than an import takes back,
// and reads back as it was saved: opened again, it goes back unchanged.
TEST_F(Dialogo_de_empresa, WhatEntersTheFieldsIsStoredWithinTheBoundAndReadsBackUnchanged) {
  const QString trozo = QString::fromUtf8("Línea\r\nsola\rotra\nsep\u2028par\u2029Łódź 😀 € ");
  QString notas;
  while (notas.size() < largo_maximo_de_texto + 10) notas += trozo;
  notas.truncate(largo_maximo_de_texto + 10);
  const QString calle = QString::fromUtf8("Av. Łódź 😀 ") + QString(largo_maximo_de_texto, 'c');
  TFEmpresa d(nullptr, base, id);
  Respondedor::Al_mostrar([&](TForm&) {
    Pulsa(d.BAgregarPersona);
    Pulsa(d.BAgregarDomicilio);
    Pulsa(d.BAceptar);
  });
  Respondedor::Al_mostrar([&](TForm& f) {
    auto& contacto = dynamic_cast<TFContacto&>(f);
    Entra_texto(contacto.Edit1, "Luis", Via_de_entrada::Ctrl_V);
    Entra_texto(contacto.Memo1, notas, Via_de_entrada::Soltado);
    Pulsa(contacto.Button1);
  });
  Respondedor::Al_mostrar([&](TForm& f) {
    auto& domicilio = dynamic_cast<TFDomicilio&>(f);
    Entra_texto(domicilio.Edit1, calle, Via_de_entrada::Ctrl_V);
    Pulsa(domicilio.BAceptar);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Respondedor::Cajas().size(), 2) << "each cut is told";

  const Filas guardadas = Consulta(base, "SELECT p.Notas, d.calle FROM Personas p, Domicilios d"
                                         " WHERE p.nombre = 'Luis' AND length(d.calle) > 1000;");
  ASSERT_EQ(guardadas.size(), 1u);
  const std::string& notas_guardadas = guardadas[0][0];
  const std::string& calle_guardada = guardadas[0][1];
  EXPECT_LE(notas_guardadas.size(), std::size_t(largo_maximo_de_texto));
  EXPECT_GT(notas_guardadas.size(), std::size_t(largo_maximo_de_texto) - 2);
  EXPECT_EQ(calle_guardada.size(), std::size_t(largo_maximo_de_texto));
  EXPECT_EQ(calle_guardada.substr(0, 11), Ansi("Av. ?ód? ? "));

  DatosContacto contacto = Contactos_de(base, id).back();
  DatosDomicilio domicilio = Domicilios_de(base, id).back();
  TFContacto dialogo_de_contacto(nullptr, &contacto);
  TFDomicilio dialogo_de_domicilio(nullptr, &domicilio);
  EXPECT_EQ(Convierte_a_string(dialogo_de_contacto.Memo1->Text()), notas_guardadas);
  EXPECT_EQ(Convierte_a_string(dialogo_de_domicilio.Edit1->Text()), calle_guardada);
}

// What a field shows is what its save stores, however the text entered
// and whatever stood at the caret: what does not show goes before the
// letters take their accents, so an accent entered after its letter joins
// it, over a selection too and across a NUL or a zero-width space; an
// accent with no letter before it goes; an emoji is the "?" stored; a
// next-line control, a line or paragraph separator is a blank in a
// one-line field (none at its end) and a line break in the notes; a
// noncharacter or an unassigned character goes; a no-break space and the
// notes' tabs stay.
TEST_F(Dialogo_de_empresa, WhatAFieldShowsIsWhatItsSaveStoresHoweverTheTextEntered) {
  const struct {
    const char* que;
    QString antes;      // what the field holds, the caret at its end
    int seleccionados;  // of its last characters, selected
    QString entrado;
    QString en_una_linea;
    QString en_las_notas;
  } casos[] = {
      {"an accent after its letter", u"Pen"_s, 0, u"\u0303a"_s, u"Peña"_s, u"Peña"_s},
      {"an accent after its letter, over a selection", u"Penxyz"_s, 3, u"\u0303a"_s, u"Peña"_s, u"Peña"_s},
      {"a zero-width space between a letter and its accent", u"Espan"_s, 0, u"\u200b\u0303a"_s, u"España"_s,
       u"España"_s},
      {"a byte-order mark between a letter and its accent", u"Espan"_s, 0, u"\ufeff\u0303a"_s, u"España"_s,
       u"España"_s},
      {"a NUL between a letter and its accent", u"Espan"_s, 0, QString::fromUtf16(u"\0\u0303a", 3), u"España"_s,
       u"España"_s},
      {"a next-line control between a letter and an accent, which then has none", u"Espan"_s, 0, u"\u0085\u0303a"_s,
       u"Espan a"_s, u"Espan\r\na"_s},
      {"an accent with no letter before it", {}, 0, u"\u0301Ana"_s, u"Ana"_s, u"Ana"_s},
      {"an emoji", {}, 0, u"Ana 😀 Gil"_s, u"Ana ? Gil"_s, u"Ana ? Gil"_s},
      {"a next-line control", {}, 0, u"Sig\u0085Linea"_s, u"Sig Linea"_s, u"Sig\r\nLinea"_s},
      {"noncharacters", {}, 0, u"a\ufdd0b\ufffec"_s, u"abc"_s, u"abc"_s},
      {"unassigned characters", {}, 0, u"a\u0378b\U00040000c"_s, u"abc"_s, u"abc"_s},
      {"a paragraph separator at the end", {}, 0, u"Calle 1\u2029"_s, u"Calle 1"_s, u"Calle 1\r\n"_s},
      {"a NUL, a vertical tab and a form feed",
       {},
       0,
       QString::fromUtf16(u"antes\0despues\vvt\fff fin", 23),
       u"antesdespuesvtff fin"_s,
       u"antesdespuesvtff fin"_s},
      {"a line separator",
       {},
       0,
       u"Compañía Cervecera\u2028del Noroeste S.R.L."_s,
       u"Compañía Cervecera del Noroeste S.R.L."_s,
       u"Compañía Cervecera\r\ndel Noroeste S.R.L."_s},
      {"a paragraph separator", {}, 0, u"Planta\u2029Depósito"_s, u"Planta Depósito"_s, u"Planta\r\nDepósito"_s},
      {"a no-break space",
       {},
       0,
       u"Av.\u00a0Colón\u00a0120"_s,
       u"Av.\u00a0Colón\u00a0120"_s,
       u"Av.\u00a0Colón\u00a0120"_s},
      {"a tab", {}, 0, u"Piso\t3"_s, u"Piso 3"_s, u"Piso\t3"_s},
      {"letters with their accents as marks of their own, as some systems copy text",
       {},
       0,
       u"Compan\u0303i\u0301a Aren\u0303a"_s,
       u"Compañía Areña"_s,
       u"Compañía Areña"_s},
      {"a zero-width space, a joiner, a byte-order mark and a private character, which show nothing",
       {},
       0,
       u"Ta\u200bller\u200d \ufeffSur\ue000"_s,
       u"Taller Sur"_s,
       u"Taller Sur"_s},
  };
  const struct {
    const char* nombre;
    std::function<void(QWidget*, const QString&)> entra;
    bool en_lugar_de_la_seleccion;  // a drop puts its text where it falls
  } rutas[] = {
      {"Ctrl+V", [](QWidget* c, const QString& t) { Entra_texto(c, t, Via_de_entrada::Ctrl_V); }, true},
      {"Shift+Insert", [](QWidget* c, const QString& t) { Entra_texto(c, t, Via_de_entrada::Mayus_Insert); }, true},
      {"context menu", [](QWidget* c, const QString& t) { Entra_texto(c, t, Via_de_entrada::Menu_contextual); }, true},
      {"input method", [](QWidget* c, const QString& t) { Entra_texto(c, t, Via_de_entrada::Metodo_de_entrada); },
       true},
      {"one key", [](QWidget* c, const QString& t) { Entra_texto(c, t, Via_de_entrada::Una_tecla); }, true},
      {"dropped", [](QWidget* c, const QString& t) { Suelta_texto(c, t, Qt::MoveAction); }, false},
  };
  for (const auto& ruta : rutas)
    for (const auto& caso : casos) {
      if (caso.seleccionados > 0 && !ruta.en_lugar_de_la_seleccion) continue;
      const std::string como = std::string(ruta.nombre) + ": " + caso.que;
      const auto entra = [&](QWidget* campo) {
        if (auto memo = dynamic_cast<TMemo*>(campo)) {
          memo->SetText(caso.antes);
          QTextCursor cursor = memo->textCursor();
          cursor.movePosition(QTextCursor::End);
          cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, caso.seleccionados);
          memo->setTextCursor(cursor);
        } else {
          auto edit = dynamic_cast<TEdit*>(campo);
          edit->SetText(caso.antes);
          edit->end(false);
          edit->cursorBackward(true, caso.seleccionados);
        }
        ruta.entra(campo, caso.entrado);
        return Lo_que_muestra(campo);
      };
      // Every field of the three dialogs: the company's name and tax
      // identification, the contact's names and notes, the address's five.
      QStringList mostrados;
      TFEmpresa d(nullptr, base, "0");
      Respondedor::Al_mostrar([&](TForm&) {
        mostrados << entra(d.Edit1) << entra(d.Edit2);
        Pulsa(d.BAgregarPersona);
        Pulsa(d.BAgregarDomicilio);
        Pulsa(d.BAceptar);
      });
      Respondedor::Al_mostrar([&](TForm& f) {
        auto& contacto = dynamic_cast<TFContacto&>(f);
        mostrados << entra(contacto.Edit1) << entra(contacto.Edit2) << entra(contacto.Memo1);
        Pulsa(contacto.Button1);
      });
      Respondedor::Al_mostrar([&](TForm& f) {
        auto& domicilio = dynamic_cast<TFDomicilio&>(f);
        for (TEdit* edit : {domicilio.Edit1, domicilio.Edit2, domicilio.Edit3, domicilio.Edit4, domicilio.Edit5})
          mostrados << entra(edit);
        Pulsa(domicilio.BAceptar);
      });
      ASSERT_EQ(d.ShowModal(), mrOk) << como;
      const QString& una_linea = caso.en_una_linea;
      const QStringList esperados = {una_linea, una_linea, una_linea, una_linea, caso.en_las_notas,
                                     una_linea, una_linea, una_linea, una_linea, una_linea};
      EXPECT_EQ(mostrados, esperados) << como;
      const Filas guardados =
          Consulta(base, "SELECT e.nombre, e.CUIT, p.nombre, p.apellido, p.Notas, d.calle, d.ciudad, d.codigopostal,"
                         " d.provincia, d.pais FROM Entidades e"
                         " JOIN Personas p ON p.entidad = e.id JOIN Domicilios d ON d.entidad = e.id"
                         " WHERE e.id = (SELECT max(id) FROM Entidades);");
      ASSERT_EQ(guardados.size(), 1u) << como;
      std::vector<std::string> bytes;
      for (const QString& esperado : esperados) bytes.push_back(Convierte_a_string(esperado));
      EXPECT_EQ(guardados[0], bytes) << como;
    }
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// A text that another program stored with a NUL and a control character in
// it (the fields and the import let none in) opens as its field takes it,
// and "Aceptar" stores it so, as the export's refusal asks the user to
// correct it here: opened and accepted untouched, or with a key typed after
// it and one in another field. Nothing else of the company or the
// directory changes.
TEST_F(Dialogo_de_empresa, AStoredTextWithANulOpensAsItsFieldTakesItAndIsSavedSo) {
  const QString guardado = QString::fromUtf16(u"Ana\0Be\x01ta\tGil", 13);
  const QString en_una_linea = u"AnaBeta Gil"_s;
  const QString en_las_notas = u"AnaBeta\tGil"_s;
  enum Dialogo { de_empresa, de_contacto, de_domicilio };
  // Each field, and where its text stands in the company's rows (Filas_de).
  const struct {
    const char* tabla;
    const char* columna;
    Dialogo dialogo;
    std::function<QWidget*(TForm&)> campo;
    std::size_t fila, posicion;
  } campos[] = {
      {"Entidades", "nombre", de_empresa, [](TForm& f) { return dynamic_cast<TFEmpresa&>(f).Edit1; }, 0, 1},
      {"Entidades", "CUIT", de_empresa, [](TForm& f) { return dynamic_cast<TFEmpresa&>(f).Edit2; }, 0, 2},
      {"Personas", "nombre", de_contacto, [](TForm& f) { return dynamic_cast<TFContacto&>(f).Edit1; }, 1, 1},
      {"Personas", "apellido", de_contacto, [](TForm& f) { return dynamic_cast<TFContacto&>(f).Edit2; }, 1, 2},
      {"Personas", "Notas", de_contacto, [](TForm& f) { return dynamic_cast<TFContacto&>(f).Memo1; }, 1, 3},
      {"Domicilios", "calle", de_domicilio, [](TForm& f) { return dynamic_cast<TFDomicilio&>(f).Edit1; }, 3, 1},
      {"Domicilios", "ciudad", de_domicilio, [](TForm& f) { return dynamic_cast<TFDomicilio&>(f).Edit2; }, 3, 2},
      {"Domicilios", "codigopostal", de_domicilio, [](TForm& f) { return dynamic_cast<TFDomicilio&>(f).Edit3; }, 3, 3},
      {"Domicilios", "provincia", de_domicilio, [](TForm& f) { return dynamic_cast<TFDomicilio&>(f).Edit4; }, 3, 4},
      {"Domicilios", "pais", de_domicilio, [](TForm& f) { return dynamic_cast<TFDomicilio&>(f).Edit5; }, 3, 5},
  };
  const auto escribe_al_final = [](QWidget* control, const char* tecla) {
    if (auto memo = dynamic_cast<TMemo*>(control))
      memo->moveCursor(QTextCursor::End);
    else
      dynamic_cast<TEdit*>(control)->end(false);
    QTest::keyClicks(control, tecla);
  };
  for (bool escribe : {false, true})
    for (const auto& campo : campos) {
      const std::string como =
          std::string(escribe ? "keys typed: " : "untouched: ") + campo.tabla + "." + campo.columna;
      const QString empresa = Agrega_empresa(base, "Otra S.A.", "30-2", "1");
      Agrega_persona(base, empresa, "José", "Pérez", "Interno 12");
      Agrega_persona(base, empresa, "Luis", "Gil", "Llamar de tarde");
      Agrega_domicilio(base, empresa, "Calle 1", "Salta");
      Agrega_domicilio(base, empresa, "Ruta 9", "Jujuy");
      const std::string tabla = campo.tabla;
      Ejecuta_con(base,
                  "UPDATE " + tabla + " SET " + campo.columna + " = ? WHERE id = " +
                      (campo.dialogo == de_empresa ? "?" : "(SELECT min(id) FROM " + tabla + " WHERE entidad = ?)") +
                      ";",
                  {guardado, empresa});
      const Filas de_las_otras = Filas_de_las_otras(empresa);
      Filas esperadas = Filas_de(empresa);
      const bool notas = campo.dialogo == de_contacto && campo.posicion == 3;
      esperadas[campo.fila][campo.posicion] =
          Convierte_a_string((notas ? en_las_notas : en_una_linea) + (escribe ? "!" : ""));
      // The key typed in another field: the company's name, or its tax
      // identification when the stored text is the name.
      const bool en_el_nombre = campo.dialogo == de_empresa && campo.posicion == 1;
      if (escribe) esperadas[0][en_el_nombre ? 2 : 1] += "7";

      QString mostrado;
      const auto en_el_campo = [&](TForm& f) {
        mostrado = Lo_que_muestra(campo.campo(f));
        escribe_al_final(campo.campo(f), "!");
      };
      TFEmpresa d(nullptr, base, empresa);
      Respondedor::Al_mostrar([&](TForm& f) {
        if (escribe) {
          if (campo.dialogo == de_empresa) en_el_campo(f);
          if (campo.dialogo == de_contacto) {
            Elige_linea(d.ListBox1, 0);
            Pulsa(d.BEditarPersona);
          }
          if (campo.dialogo == de_domicilio) {
            Elige_linea(d.ListBox2, 0);
            Pulsa(d.BEditarDomicilio);
          }
          escribe_al_final(en_el_nombre ? d.Edit2 : d.Edit1, "7");
        }
        Pulsa(d.BAceptar);
      });
      if (escribe && campo.dialogo == de_contacto)
        Respondedor::Al_mostrar([&](TForm& f) {
          en_el_campo(f);
          Pulsa(dynamic_cast<TFContacto&>(f).Button1);
        });
      if (escribe && campo.dialogo == de_domicilio)
        Respondedor::Al_mostrar([&](TForm& f) {
          en_el_campo(f);
          Pulsa(dynamic_cast<TFDomicilio&>(f).BAceptar);
        });
      ASSERT_EQ(d.ShowModal(), mrOk) << como;
      if (escribe) {
        EXPECT_EQ(mostrado, notas ? en_las_notas : en_una_linea) << como;
      }
      EXPECT_EQ(Filas_de(empresa), esperadas) << como;
      EXPECT_EQ(Filas_de_las_otras(empresa), de_las_otras) << como;
    }
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

// A line of the dialog's lists shows the beginning of a contact or an
// address at the bound; the save writes the whole of it back.
TEST_F(Dialogo_de_empresa, ALineShowsTheBeginningOfALongEntryAndTheSaveKeepsItWhole) {
  const QString largo(largo_maximo_de_texto, 'l');
  Agrega_persona(base, id, largo, "Gil", largo);
  Agrega_domicilio(base, id, largo, "Salta");
  TFEmpresa d(nullptr, base, id);
  EXPECT_EQ(Lineas(d.ListBox1).last(), A_la_vista(largo));
  EXPECT_EQ(Lineas(d.ListBox2).last(), A_la_vista(largo));
  Respondedor::Al_mostrar([&](TForm&) {
    Elige_linea(d.ListBox1, 0);
    Pulsa(d.BEliminarPersona);
    Elige_linea(d.ListBox2, 0);
    Pulsa(d.BEliminarDomicilio);
    Pulsa(d.BAceptar);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  EXPECT_EQ(Contactos_de(base, id).back(), (DatosContacto{largo, "Gil", largo}));
  EXPECT_EQ(Domicilios_de(base, id).back(), (DatosDomicilio{largo, "Salta", "", "", ""}));
}

using Dialogos_de_contacto_y_domicilio = Prueba_de_formulario;

TEST_F(Dialogos_de_contacto_y_domicilio, AcceptReplacesEveryMemberAndCancelNone) {
  const DatosContacto antes{"José", "Pérez", "Interno 12"};
  for (bool acepta : {true, false}) {
    DatosContacto contacto = antes;
    TFContacto d(nullptr, &contacto);
    EXPECT_EQ(d.Edit1->Text(), "José");
    EXPECT_EQ(d.Edit2->Text(), "Pérez");
    Respondedor::Al_mostrar([&](TForm& f) {
      d.Edit1->clear();
      d.Memo1->setFocus();
      d.Memo1->selectAll();
      QTest::keyClicks(d.Memo1, "Linea 1");
      QTest::keyClick(d.Memo1, Qt::Key_Return);  // a line break in the notes, not "Aceptar"
      QTest::keyClicks(d.Memo1, "Linea 2");
      EXPECT_EQ(f.ModalResult(), mrNone);
      if (acepta)
        QTest::keyClick(d.Edit2, Qt::Key_Return);
      else
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(d.ShowModal(), acepta ? mrOk : mrCancel);
    EXPECT_EQ(contacto, (acepta ? DatosContacto{"", "Pérez", "Linea 1\r\nLinea 2"} : antes));
  }

  TFContacto sin_contacto(nullptr, nullptr);
  Respondedor::Al_mostrar([&](TForm&) { Pulsa(sin_contacto.Button1); });
  EXPECT_EQ(sin_contacto.ShowModal(), mrOk);
}

// No field takes more than an import takes back from an exported archive,
// however it enters: a paste over that is cut, and the box names the field.
TEST_F(Dialogos_de_contacto_y_domicilio, NoFieldTakesMoreThanAnImportTakesBack) {
  const QString de_mas(largo_maximo_de_texto + 10, QChar(0xF1));
  Velsqlite sin_abrir;
  TFEmpresa empresa(nullptr, sin_abrir, "0");
  DatosContacto contacto;
  TFContacto dialogo_de_contacto(nullptr, &contacto);
  DatosDomicilio domicilio;
  TFDomicilio dialogo_de_domicilio(nullptr, &domicilio);
  const std::pair<QWidget*, const char*> campos[] = {
      {empresa.Edit1, "Nombre"},
      {empresa.Edit2, "Id. Tributaria (CUIT o NIF o NIT, etc.)"},
      {dialogo_de_contacto.Edit1, "Nombre"},
      {dialogo_de_contacto.Edit2, "Apellido"},
      {dialogo_de_contacto.Memo1, "Notas"},
      {dialogo_de_domicilio.Edit1, "Calle y N°"},
      {dialogo_de_domicilio.Edit2, "Ciudad"},
      {dialogo_de_domicilio.Edit3, "Código postal"},
      {dialogo_de_domicilio.Edit4, "Provincia"},
      {dialogo_de_domicilio.Edit5, "País"},
  };
  for (const auto& [campo, nombre] : campos) {
    Respondedor::Activa(true);
    Entra_texto(campo, de_mas, Via_de_entrada::Ctrl_V);
    const QString texto =
        campo == dialogo_de_contacto.Memo1 ? dialogo_de_contacto.Memo1->Text() : dynamic_cast<TEdit*>(campo)->Text();
    EXPECT_EQ(texto.size(), largo_maximo_de_texto) << nombre;
    ASSERT_EQ(Respondedor::Cajas().size(), 1) << nombre;
    EXPECT_TRUE(Respondedor::Cajas()[0].Texto.startsWith(
        QString::fromUtf8("El campo «%1» guarda a lo sumo 1.000.000 caracteres").arg(QString::fromUtf8(nombre))))
        << Respondedor::Cajas()[0].Texto.toStdString();
  }
}

// The cut notice counts what the user sees: of a paste of 990,000
// characters, each line break one and each character outside the BMP one,
// the notes keep as many as the bound of 1,000,000 bytes leaves room for,
// each line break two, and the notice says just those figures.
TEST_F(Dialogos_de_contacto_y_domicilio, TheCutNoticeCountsTheCharactersTheUserSees) {
  const QString linea = QString(48, 'n') + QString::fromUtf8("😀") + "\r\n";  // 50 characters
  QString pegado;
  for (int i = 0; i < 19800; ++i) pegado += linea;
  DatosContacto contacto;
  TFContacto d(nullptr, &contacto);
  Respondedor::Al_mostrar([&](TForm&) {
    Entra_texto(d.Memo1, pegado, Via_de_entrada::Ctrl_V);
    EXPECT_EQ(d.Memo1->toPlainText().toUcs4().size(), 980393) << "the characters the notes show";
    Pulsa(d.Button1);
  });
  ASSERT_EQ(d.ShowModal(), mrOk);
  ASSERT_EQ(Respondedor::Cajas().size(), 1);
  EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Texto recortado");
  EXPECT_EQ(Respondedor::Cajas()[0].Texto,
            QString::fromUtf8("El campo «Notas» guarda a lo sumo 1.000.000 caracteres, y cada salto de línea ocupa "
                              "el lugar de dos.\n\nDe los 990.000 caracteres del texto entraron los primeros "
                              "980.393; el resto quedó afuera."));
  EXPECT_EQ(Convierte_a_string(contacto.notas).size(), std::size_t(largo_maximo_de_texto));
}

// A contact's notes dragged onto its surname stay in the notes unless the
// surname takes them whole: a full surname takes none of them, one with
// nine characters of room a copy of the first nine; only a surname with
// room for them all takes them as the move the drag proposed. "Aceptar"
// then stores what the dialog shows, and the notice says what went in.
TEST_F(Dialogos_de_contacto_y_domicilio, NotesDraggedOntoASurnameWithoutRoomStayInTheNotes) {
  const QString notas = u"Llamar de mañana, int 12"_s;
  const QString aviso = u"El campo «Apellido» guarda a lo sumo 1.000.000 caracteres.\n\n"_s;
  const struct {
    const char* que;
    int lugar;  // in the surname
    Qt::DropAction respuesta;
    QString entra;
    QString quedan;
    QString cuanto;  // no box when empty
  } casos[] = {
      {"a full surname",
       0,
       Qt::IgnoreAction,
       {},
       notas,
       u"No entró ninguno de los 24 caracteres del texto arrastrado; el texto sigue entero donde estaba."_s},
      {"nine characters of room", 9, Qt::CopyAction, u"Llamar de"_s, notas,
       u"De los 24 caracteres del texto arrastrado se copiaron los primeros 9; el texto arrastrado sigue entero "
       "donde estaba."_s},
      {"room for them all", 30, Qt::MoveAction, notas, {}, {}},
  };
  for (const auto& caso : casos) {
    Respondedor::Activa(true);
    const QString apellido(largo_maximo_de_texto - caso.lugar, u'x');
    DatosContacto contacto{"Ana", apellido, notas};
    TFContacto d(nullptr, &contacto);
    Respondedor::Al_mostrar([&](TForm&) {
      d.Edit2->end(false);
      d.Memo1->selectAll();
      EXPECT_EQ(Arrastra_del_memo(d.Memo1, d.Edit2), caso.respuesta) << caso.que;
      Pulsa(d.Button1);
    });
    ASSERT_EQ(d.ShowModal(), mrOk) << caso.que;
    EXPECT_EQ(contacto, (DatosContacto{"Ana", apellido + caso.entra, caso.quedan})) << caso.que;
    QStringList avisos;
    for (const Caja_mostrada& caja : Respondedor::Cajas()) avisos << caja.Texto;
    EXPECT_EQ(avisos, caso.cuanto.isEmpty() ? QStringList() : QStringList{aviso + caso.cuanto}) << caso.que;
  }
}

// A megabyte of letters with their accents apart ("n" and a combining
// tilde), pasted or dropped into a company's name or a contact's notes,
// enters in about the time of the same letters composed, and shows and is
// kept as them: composing it at once took over a minute.
TEST_F(Dialogos_de_contacto_y_domicilio, AMegabyteOfLettersAndAccentsApartEntersInTheTimeOfAMegabyte) {
  const QString compuestas(largo_maximo_de_texto, u'ñ');
  QString aparte;
  for (int i = 0; i < largo_maximo_de_texto; ++i) aparte += u"n\u0303"_s;
  Velsqlite sin_abrir;
  for (bool notas : {false, true})
    for (Via_de_entrada via : {Via_de_entrada::Ctrl_V, Via_de_entrada::Soltado}) {
      const std::string como = std::string(notas ? "notes, " : "name, ") + Nombre_de(via);
      const auto entra = [&](const QString& texto) {
        DatosContacto contacto;
        TFContacto de_contacto(nullptr, &contacto);
        TFEmpresa de_empresa(nullptr, sin_abrir, "0");
        QWidget* campo = notas ? static_cast<QWidget*>(de_contacto.Memo1) : de_empresa.Edit1;
        campo->window()->show();
        QElapsedTimer reloj;
        reloj.start();
        Entra_texto(campo, texto, via);
        campo->repaint();
        const qint64 ms = reloj.elapsed();
        EXPECT_EQ(Lo_que_muestra(campo), compuestas) << como;
        return ms;
      };
      const qint64 compuestas_ms = entra(compuestas);
      EXPECT_LT(entra(aparte), 2 * compuestas_ms + 1000) << como << ": composed in " << compuestas_ms << " ms";
    }
  EXPECT_TRUE(Respondedor::Cajas().isEmpty());
}

TEST_F(Dialogos_de_contacto_y_domicilio, TheAddressDialogShowsAndWritesTheFiveMembers) {
  EXPECT_EQ(Mensaje_de([] { TFDomicilio d(nullptr, nullptr); }), "domicilio nulo");

  for (bool acepta : {true, false}) {
    DatosDomicilio domicilio{"", "", "X5000", "", ""};
    TFDomicilio d(nullptr, &domicilio);
    EXPECT_EQ(d.Edit3->Text(), "X5000");
    Respondedor::Al_mostrar([&](TForm& f) {
      const char* textos[] = {"Av. O'Higgins 1234", "Córdoba", "5000", "Córdoba", "Argentina"};
      TEdit* edits[] = {d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5};
      for (int i = 0; i < 5; ++i) Escribe_en(edits[i], textos[i]);
      if (acepta)
        QTest::keyClick(d.Edit5, Qt::Key_Return);
      else
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    EXPECT_EQ(d.ShowModal(), acepta ? mrOk : mrCancel);
    EXPECT_EQ(domicilio, (acepta ? DatosDomicilio{"Av. O'Higgins 1234", "Córdoba", "5000", "Córdoba", "Argentina"}
                                 : DatosDomicilio{"", "", "X5000", "", ""}));
  }
}

}  // namespace
