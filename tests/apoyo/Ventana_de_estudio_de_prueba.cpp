/*
 * Shared checks for the study window tests, run against each program through Programa_de_estudio,
 * which opens a window and issues its open, save, report and company commands. Each check scripts
 * its answers with Respondedor before the action that shows a box or dialog, acts, and then
 * compares the boxes shown, the window's state and the bytes on disk. Each window is marked saved
 * before its last Close, so no further question appears. Several checks replace the window's
 * picture reader, the disk sync call, the mounted disk or the file size limit, and undo each
 * replacement before the next case.
 */
#include "Ventana_de_estudio_de_prueba.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cerrno>
#include <optional>

#include "Dibujante_detenido.h"
#include "Disco_chico.h"
#include "Entorno_de_prueba.h"
#include "Entrada_de_prueba.h"
#include "Espera_de_prueba.h"
#include "Lector_falso.h"
#include "Lectura_de_pdf.h"
#include "Mime_falso.h"
#include "Montaje_de_solo_lectura.h"
#include "Teclado_de_prueba.h"
#include "base/Carpetas.h"
#include "base/Excepciones.h"
#include "datos/Basededatos.h"
#include "datos/Velsqlite.h"
#include "dialogos/UAgregarSector.h"
#include "dialogos/UEntidades.h"
#include "directorio/Directorio.h"
#include "estudio/Ventana_de_estudio.h"
#include "formularios/Paginas.h"
#include "formularios/Respondedor.h"
#include "textos/Textos.h"

namespace {

// Returns the whole contents, or an empty array when the file cannot be opened, so a missing file
// compares equal to an empty QByteArray.
QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

}  // namespace

// The window shows the wait cursor while its picture loads; the wait ends when the cursor changes
// or the test deadline passes, and only the deadline fails the test.
void Espera_la_imagen(TVentana_de_estudio& ventana) {
  EXPECT_TRUE(QTest::qWaitFor([&] { return ventana.cursor().shape() != Qt::WaitCursor; }, int(plazo_de_prueba.count())))
      << "the picture never came";
}

// Every cell of the given grid row, column 0 first, one per grid column.
QStringList Fila_de(const TVentana_de_estudio& ventana, int fila) {
  QStringList celdas;
  for (int columna = 0; columna < ventana.StringGrid1->ColCount(); ++columna)
    celdas << ventana.StringGrid1->Cells(columna, fila);
  return celdas;
}

// The handler is registered before the command: when the add dialog shows, the name goes into
// Edit2 and Return is typed there.
void Agrega_sector(TVentana_de_estudio& ventana, const QString& nombre) {
  Respondedor::Al_mostrar([nombre](TForm& f) {
    auto& dialogo = dynamic_cast<TFAgregar&>(f);
    dialogo.Edit2->SetText(nombre);
    QTest::keyClick(dialogo.Edit2, Qt::Key_Return);
  });
  ventana.Agrega_sector();
}

// Each entry holds a name, an action on the tabs and the page expected after it. The expectations
// chain from page 0 in list order: Ctrl+Tab gives 1, Right gives 2, Ctrl+Shift+Tab gives 1 again,
// and Left gives 0.
std::vector<Cambio_de_pagina> Cambios_de_pagina(TPageControl* paginas) {
  QTabBar* pestanias = paginas->tabBar();
  // The tab's rectangle is read when the click runs, not when the list is built.
  const auto clic = [pestanias](int pagina) {
    return
        [pestanias, pagina] { QTest::mouseClick(pestanias, Qt::LeftButton, {}, pestanias->tabRect(pagina).center()); };
  };
  return {
      {"Ctrl+Tab", [paginas] { QTest::keyClick(paginas, Qt::Key_Tab, Qt::ControlModifier); }, 1},
      {"Right on the tabs", [pestanias] { QTest::keyClick(pestanias, Qt::Key_Right); }, 2},
      {"Ctrl+Shift+Tab",
       [paginas] { QTest::keyClick(paginas, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }, 1},
      {"Left on the tabs", [pestanias] { QTest::keyClick(pestanias, Qt::Key_Left); }, 0},
      {"a click", clic(1), 1},
      {"another click", clic(2), 2},
  };
}

// Each case gets a freshly opened window with one unsaved change. The case scripts the answers,
// Close asks the question, and the test checks whether the widget and its native window stay shown
// and whether the file was written. The file is removed first so that each case's writing stands
// on its own.
void Comprueba_la_pregunta_al_cerrar(const std::function<std::unique_ptr<TVentana_de_estudio>()>& abre_con_un_cambio,
                                     const QString& ruta) {
  struct Caso {
    const char* nombre;
    std::function<void(TVentana_de_estudio&)> respuestas;
    bool cierra;
    bool escrito;
  };
  const Caso casos[] = {
      {"No closes without saving", [](TVentana_de_estudio&) { Respondedor::Responde_mensaje(IDNO); }, true, false},
      {"\"n\" typed in the question is No", [](TVentana_de_estudio&) { Teclea_en_la_caja(Qt::Key_N); }, true, false},
      {"Sí with the dialog cancelled stays open",
       [](TVentana_de_estudio&) {
         // Yes leads to the save dialog; the empty choice cancels it, so nothing is written and
         // the window stays open.
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo("");
       },
       false, false},
      {"Sí with a file saves and closes",
       [&](TVentana_de_estudio&) {
         Respondedor::Responde_mensaje(IDYES);
         Respondedor::Elige_archivo(ruta);
       },
       true, true},
      // The window manager still offers the window's close button while the
      // question is open.
      {"the window's close button meanwhile takes nothing off the screen",
       [](TVentana_de_estudio& v) {
         // While the question is open, a close event goes straight to the native window and S is
         // then typed into the box. The window must still be open afterwards, with the save dialog
         // cancelled.
         Respondedor::Al_mostrar_caja([&v](QDialog& caja) {
           QCloseEvent cierre;
           QCoreApplication::sendEvent(v.windowHandle(), &cierre);
           QTest::keyClick(caja.focusWidget(), Qt::Key_S);
         });
         Respondedor::Elige_archivo("");
       },
       false, false},
  };
  // Boxes are counted from here, so boxes from earlier in the test are left out; each case must
  // add exactly one question.
  const qsizetype antes = Respondedor::Cajas().size();
  for (const Caso& caso : casos) {
    QFile::remove(ruta);
    const auto v = abre_con_un_cambio();
    caso.respuestas(*v);
    v->Close();
    EXPECT_EQ(!v->isVisible(), caso.cierra) << caso.nombre;
    // The native window must agree with the widget: it is shown exactly when the window stays
    // open.
    EXPECT_EQ(v->windowHandle() && v->windowHandle()->isVisible(), !caso.cierra) << caso.nombre;
    EXPECT_EQ(Existe_archivo(ruta), caso.escrito) << caso.nombre;
    // Marking the study saved lets this second Close end the window without another question,
    // whatever state the case left.
    v->Proyecto_guardado = true;
    v->Close();
  }
  const auto sin_cambios = abre_con_un_cambio();
  sin_cambios->Proyecto_guardado = true;
  sin_cambios->Close();
  EXPECT_FALSE(sin_cambios->isVisible());
  // Five cases give five questions; the unchanged window must add none.
  EXPECT_EQ(Respondedor::Cajas().size() - antes, std::size(casos)) << "an unchanged study closes without a question";
}

// S and N are each tried, both on closing and on opening another study. Before either key, Esc and
// a window-manager close are sent to the question, and neither may answer it. The callback must
// therefore run exactly once, with the window still open, unsaved and holding the new sector.
void Comprueba_que_la_pregunta_solo_acepta_si_o_no(const Programa_de_estudio& programa, const QString& otro,
                                                   const QString& carpeta) {
  const QString guardado = carpeta + "/cambios." + programa.Extension;
  for (const bool al_cerrar : {true, false}) {
    for (const Qt::Key tecla : {Qt::Key_S, Qt::Key_N}) {
      SCOPED_TRACE(testing::Message() << (al_cerrar ? "closing, " : "opening, ") << (tecla == Qt::Key_S ? "s" : "n"));
      QFile::remove(guardado);
      const auto v = programa.Abre({});
      Agrega_sector(*v, "Nave");
      // When opening, `otro` is the study chosen to open, and the window must end with it as its
      // path.
      if (!al_cerrar) Respondedor::Elige_archivo(otro);
      int abierta = 0;
      Esc_y_cierre_en_la_caja(tecla, [&] {
        ++abierta;
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(v->Proyecto_guardado);
        EXPECT_EQ(v->StringGrid1->Cells(1, 1), "Nave");
      });
      // Only S leads to a save dialog, answered with the file whose contents are checked below.
      if (tecla == Qt::Key_S) Respondedor::Elige_archivo(guardado);
      const qsizetype antes = Respondedor::Cajas().size();
      al_cerrar ? v->Close() : programa.Ordena_abrir(*v);
      // `abierta` counts how often the box outlived Esc and the close; 1 means neither of them
      // answered it.
      EXPECT_EQ(abierta, 1) << "Esc or the close button answered the question";
      // The command shows exactly one box, the question.
      ASSERT_EQ(Respondedor::Cajas().size(), antes + 1);
      EXPECT_EQ(Respondedor::Cajas().last().Texto, QString::fromUtf8("¿Guarda los cambios antes de salir?"));
      QFile archivo(guardado);
      // The saved file holds the new sector only when S was typed.
      EXPECT_EQ(archivo.open(QIODevice::ReadOnly) && archivo.readAll().contains("Nave"), tecla == Qt::Key_S);
      if (al_cerrar) {
        EXPECT_FALSE(v->isVisible());
      } else {
        EXPECT_EQ(v->Ruta_proyecto, otro);
      }
      v->Proyecto_guardado = true;
      v->Close();
    }
  }
}

// Each path that is no study is tried through the open command and through a drop on the window.
// Each attempt must show the message for its kind of path and leave the open study's path,
// caption, client and saved flag as they were. Opening the same path at start must then throw that
// same message.
void Comprueba_que_lo_que_no_es_estudio_no_se_abre(const Programa_de_estudio& programa, const QString& estudio,
                                                   const QString& carpeta) {
  const auto ruta = [&](const char* nombre) { return carpeta + "/" + nombre + "." + programa.Extension; };
  const auto escribe = [](const QString& destino, const QByteArray& bytes) {
    QFile archivo(destino);
    EXPECT_TRUE(archivo.open(QIODevice::WriteOnly)) << destino.toStdString();
    archivo.write(bytes);
    return destino;
  };
  // A 64 KiB fixed pattern, (i*7919+13) mod 251: i=0 gives 13, and i=1 gives 7932 mod 251 = 151.
  QByteArray azar(64 * 1024, '\0');
  for (qsizetype i = 0; i < azar.size(); ++i) azar[i] = char((i * 7919 + 13) % 251);
  const QString bytes_al_azar = escribe(ruta("azar"), azar);
  // A single line of 5 << 20 = 5 MiB of 'x', with no line break.
  const QString una_linea = escribe(ruta("una linea"), QByteArray(5 << 20, 'x'));
  const QString subcarpeta = ruta("carpeta");
  ASSERT_TRUE(QDir().mkdir(subcarpeta));
  const QString fifo = ruta("tubo");
  // A named pipe with owner read and write, 0600; mkfifo returns 0 on success.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString ajeno = QString::fromUtf8("El archivo \"%1\" no es un archivo de proyecto de %2.");
  const struct {
    QString ruta;
    QString mensaje;
  } casos[] = {
      {bytes_al_azar, ajeno.arg(bytes_al_azar, programa.Nombre)},
      {una_linea, ajeno.arg(una_linea, programa.Nombre)},
      {subcarpeta, QString::fromUtf8("\"%1\" es una carpeta, no un archivo de proyecto.").arg(subcarpeta)},
      {fifo, QString::fromUtf8("\"%1\" es una tubería con nombre (FIFO), no un archivo de proyecto.").arg(fifo)},
  };
  const struct {
    const char* como;
    std::function<void(TVentana_de_estudio&, const QString&)> abre;
  } vias[] = {
      {"the open command",
       [&](TVentana_de_estudio& v, const QString& destino) {
         Respondedor::Elige_archivo(destino);
         programa.Ordena_abrir(v);
       }},
      {"a drop", [](TVentana_de_estudio& v, const QString& destino) { Suelta_archivo(&v, destino); }},
  };

  const auto v = programa.Abre({estudio});
  // Caption, client and path are taken now, to show afterwards that a rejected file changes none
  // of them.
  const QString nombre = v->Panel1->text();
  const Datos_del_cliente cliente = v->Cliente();
  for (const auto& caso : casos) {
    for (const auto& via : vias) {
      SCOPED_TRACE(caso.ruta.toStdString() + " by " + via.como);
      // Each attempt must add one box, holding the message for its case.
      const qsizetype cajas = Respondedor::Cajas().size();
      via.abre(*v, caso.ruta);
      ASSERT_EQ(Respondedor::Cajas().size(), cajas + 1);
      EXPECT_EQ(Respondedor::Cajas().last().Texto, caso.mensaje);
      EXPECT_EQ(v->Ruta_proyecto, estudio);
      EXPECT_EQ(v->Panel1->text(), nombre);
      EXPECT_EQ(v->Cliente(), cliente);
      EXPECT_TRUE(v->Proyecto_guardado);
    }
    // The start shows the same text, and ends.
    try {
      // Opening at start must throw an Exception instead of returning a window.
      programa.Abre({caso.ruta});
      ADD_FAILURE() << caso.ruta.toStdString() << " opened from the command line";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message, caso.mensaje);
    }
  }
  v->Close();
}

void Comprueba_la_imagen_en_camino(const Programa_de_estudio& programa, const QString& con_imagen,
                                   const QString& sin_imagen, const QString& carpeta) {
  auto v = programa.Abre({});
  const auto abre = [&](const QString& ruta, const Dibujante_detenido& dibujante) {
    // Each open installs the drawer's reader and marks the window saved, so no question comes
    // before the file dialog.
    v->Lee_imagen = dibujante.Lector();
    v->Proyecto_guardado = true;
    Respondedor::Elige_archivo(ruta);
    programa.Ordena_abrir(*v);
    EXPECT_EQ(v->Ruta_proyecto, ruta);
  };
  const auto en_camino = [&](const Dibujante_detenido& dibujante) {
    // Exactly one request must be held by the drawer; meanwhile the window shows the wait cursor
    // and has no picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dibujante.Esperando() == 1; }, int(plazo_de_prueba.count())))
        << "the window never asked for the picture";
    EXPECT_EQ(v->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(v->Image1->pixmap().isNull());
  };

  {
    SCOPED_TRACE("the window answers while the drawer hangs");
    const Dibujante_detenido dibujante;
    abre(con_imagen, dibujante);
    const QString imagen = v->Ruta_imagen;
    EXPECT_FALSE(imagen.isEmpty());
    EXPECT_EQ(v->ImgPath->Text(), imagen);
    en_camino(dibujante);
    const auto nombres = [&] {
      QStringList columna;
      for (int fila = 1; fila < v->StringGrid1->RowCount(); ++fila) columna << v->StringGrid1->Cells(1, fila);
      return columna;
    };
    Agrega_sector(*v, "Nave nueva");
    EXPECT_TRUE(nombres().contains("Nave nueva"));
    dibujante.Suelta();
    Espera_la_imagen(*v);
    EXPECT_FALSE(v->Image1->pixmap().isNull());
    EXPECT_EQ(v->Ruta_imagen, imagen);
    EXPECT_TRUE(nombres().contains("Nave nueva"));
  }
  {
    SCOPED_TRACE("another study opened before the picture comes");
    const Dibujante_detenido dibujante;
    abre(con_imagen, dibujante);
    en_camino(dibujante);
    // Reopening with the same drawer must leave one request counted by Detenidas and clear the
    // wait cursor. The picture released afterwards must not reach the new study.
    abre(sin_imagen, dibujante);
    EXPECT_EQ(dibujante.Detenidas(), 1);
    EXPECT_NE(v->cursor().shape(), Qt::WaitCursor);
    dibujante.Suelta();
    // processEvents lets any queued delivery of the released picture run before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(v->Image1->pixmap().isNull());
    EXPECT_EQ(v->Ruta_imagen, "");
    EXPECT_EQ(v->ImgPath->Text(), "");
  }
  {
    SCOPED_TRACE("a report asked for before the picture comes");
    const Dibujante_detenido dibujante;
    abre(con_imagen, dibujante);
    en_camino(dibujante);
    Lector_falso lector(carpeta);
    Mime_falso escritorio(carpeta, "lector-pdf.desktop");
    const QString pdf = carpeta + "/informe.pdf";
    Respondedor::Elige_archivo(pdf);
    // The release waits for the event loop, so the picture arrives while the report command is
    // under way; the PDF must still carry one image.
    QTimer::singleShot(0, [&] { dibujante.Suelta(); });
    programa.Ordena_informe(*v);
    EXPECT_FALSE(v->Image1->pixmap().isNull());
    EXPECT_EQ(Imagenes_de(pdf).size(), 1u);
  }
  {
    SCOPED_TRACE("the window closed before the picture comes");
    const Dibujante_detenido dibujante;
    abre(con_imagen, dibujante);
    en_camino(dibujante);
    v->Close();
    // Destroying the window while the request is held must leave it counted once by Detenidas.
    v.reset();
    EXPECT_EQ(dibujante.Detenidas(), 1);
  }
}

// Saves a fully transparent ARGB picture of the given size to the path, in the format its
// extension names, and returns the path for inline use.
QString Imagen_de_prueba(const QString& ruta, int ancho, int alto) {
  QImage imagen(ancho, alto, QImage::Format_ARGB32);
  imagen.fill(Qt::transparent);
  EXPECT_TRUE(imagen.save(ruta)) << ruta.toStdString();
  return ruta;
}

// Picks the first row of each list. ListBox1 must hold exactly one company and its click handler
// is called directly; ListBox2's first item is clicked through its signal before accepting.
void Elige_la_unica_empresa(TFormEntidades& directorio) {
  ASSERT_EQ(directorio.ListBox1->count(), 1);
  directorio.ListBox1->setCurrentRow(0);
  directorio.ListBox1Click(directorio.ListBox1);
  directorio.ListBox2->setCurrentRow(0);
  emit directorio.ListBox2->itemClicked(directorio.ListBox2->item(0));
  directorio.BAceptar->Click();
}

// A company deleted from the database after the chooser listed it must not become the study's
// client. The file's first four lines, read before opening and again after a forced save, must
// match.
void Comprueba_que_una_empresa_eliminada_no_cambia_el_estudio(const Programa_de_estudio& programa,
                                                              const QString& estudio) {
  const auto lineas_de_cliente = [&] {
    QFile archivo(estudio);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << estudio.toStdString();
    return archivo.readAll().split('\n').mid(0, 4);
  };
  const QList<QByteArray> antes = lineas_de_cliente();
  const auto v = programa.Abre({estudio});
  const Datos_del_cliente cliente = v->Cliente();
  {
    // Three companies with the same tax number and address, two of whose names contain "ri". The
    // scope closes this connection before the chooser runs.
    Velsqlite base(URI_base_de_datos());
    for (const auto& [id, nombre] :
         {std::pair{"7", "Panadería O'Brien"}, std::pair{"8", "Molino Harinero"}, std::pair{"9", "Ferretería Sur"}}) {
      base.Ejecuta("INSERT INTO Entidades (id, nombre, rol, CUIT) VALUES (?, ?, 1, '30-70000001-5');",
                   {id, Convierte_a_string(QString::fromUtf8(nombre))});
      base.Ejecuta("INSERT INTO Domicilios (entidad, calle, ciudad, codigopostal, provincia, pais) "
                   "VALUES (?, 'Av. Belgrano 1450', 'Tucuman', '4000', 'Tucuman', 'Argentina');",
                   {id});
    }
  }
  const QString eliminada = QString::fromUtf8("Panadería O'Brien");
  bool abierta = false;
  Respondedor::Al_mostrar([&](TForm& f) {
    auto& directorio = dynamic_cast<TFormEntidades&>(f);
    QTest::keyClicks(directorio.Edit2, "ri");
    QTest::mouseClick(directorio.BBuscar, Qt::LeftButton);
    ASSERT_EQ(directorio.ListBox1->Count(), 2);
    {
      // Deletes company 7 through a second connection after the list was read, so the list shown
      // no longer matches the database.
      Velsqlite otra(URI_base_de_datos());
      Elimina_empresa(otra, "7");
    }
    const QList<QListWidgetItem*> elegida = directorio.ListBox1->findItems(eliminada, Qt::MatchExactly);
    ASSERT_EQ(elegida.size(), 1);
    // Clicking the deleted company must show one box and reread the list with the same filter. One
    // match must remain, Edit1 must be empty, and the chooser must stay open.
    QTest::mouseClick(directorio.ListBox1->viewport(), Qt::LeftButton, {},
                      directorio.ListBox1->visualItemRect(elegida[0]).center());
    ASSERT_EQ(Respondedor::Cajas().size(), 1);
    EXPECT_EQ(Respondedor::Cajas()[0].Texto,
              QString::fromUtf8("La empresa \"Panadería O'Brien\" fue eliminada del directorio después de que se "
                                "leyó esta lista. La lista se vuelve a leer: elija otra empresa."));
    EXPECT_EQ(Respondedor::Cajas()[0].Titulo, "Directorio de Empresas");
    abierta = directorio.isVisible();
    EXPECT_EQ(directorio.Edit2->Text(), "ri");
    ASSERT_EQ(directorio.ListBox1->Count(), 1);
    EXPECT_EQ(directorio.ListBox1->Item(0), "Molino Harinero");
    EXPECT_EQ(directorio.Edit1->Text(), "");
    QTest::mouseClick(directorio.BAceptar, Qt::LeftButton);
  });
  programa.Ordena_elegir_empresa(*v);
  EXPECT_TRUE(abierta) << "the chooser closed with the box";
  EXPECT_EQ(v->Cliente(), cliente);
  EXPECT_TRUE(v->Proyecto_guardado);
  // Forces the save, so the file is written and its client lines can be compared.
  v->Proyecto_guardado = false;
  programa.Ordena_guardar(*v);
  EXPECT_EQ(lineas_de_cliente(), antes);
  v->Close();
}

// Each disk failure is tried twice: saving over a copy of the study, and saving as a new file. The
// save at Close must fail, show an error box naming the cause and advice, and leave the old file
// unchanged or no file at all. `antes` prepares a failure that must exist before the file is
// there, and `despues` one that can start only after it; each returns 0 or the reason a mount
// could not be had.
void Comprueba_que_un_disco_que_falla_al_guardar_lo_dice(const Programa_de_estudio& programa, const QString& estudio,
                                                         const QString& carpeta) {
  std::optional<Disco_chico> disco_chico;
  std::optional<Montaje_de_solo_lectura> solo_lectura;
  std::optional<Limite_de_archivos> limite;
  // Installed as the disk sync call in one case: every call fails with EIO.
  const auto falla = [](int) {
    errno = EIO;
    return -1;
  };
  const struct {
    const char* caso;
    // 0, or why the disk could not be had: before the study's file is
    // there, and once it is.
    std::function<int(const QString&lugar)> antes, despues;
    QString que_paso, consejo;
  } casos[] = {
      {"a full disk", [&](const QString& lugar) { return disco_chico.emplace(lugar, 64 * 1024).Error(); },
       [&](const QString& lugar) {
         // The 64 KiB disk is filled only after the study was copied in, so only the save finds no
         // room.
         disco_chico->Llena(lugar + "/relleno");
         return 0;
       },
       QString::fromUtf8("el disco se llenó"),
       QString::fromUtf8("Libere espacio o elija otro lugar, e inténtelo nuevamente.")},
      {"a disk that takes no changes", [](const QString&) { return 0; },
       [&](const QString& lugar) { return solo_lectura.emplace(lugar).Error(); },
       QString::fromUtf8("el disco no admite cambios (es de solo lectura)"),
       QString::fromUtf8("Elija una carpeta de otro disco e inténtelo nuevamente.")},
      {"past the size a file may have", [](const QString&) { return 0; },
       [&](const QString&) {
         // The limit of 100 is set only after the copy, so the copy itself is not cut short by it.
         limite.emplace(100);
         return 0;
       },
       QString::fromUtf8("se llegó al tamaño máximo de archivo que admiten el disco o el sistema"),
       QString::fromUtf8("Elija una carpeta de otro disco e inténtelo nuevamente; si vuelve a ocurrir, muestre este "
                         "mensaje a quien le da soporte.")},
      {"a disk that fails", [](const QString&) { return 0; },
       [&](const QString&) {
         Asienta_en_disco = falla;
         return 0;
       },
       QString::fromUtf8("hubo un error al leer o escribir en el disco"),
       QString::fromUtf8("El disco puede estar fallando: elija una carpeta de otro disco e inténtelo nuevamente, y "
                         "haga revisar o reemplazar el que falló.")},
  };
  int numero = 0;
  for (const auto& caso : casos) {
    for (const bool habia : {true, false}) {
      SCOPED_TRACE(testing::Message() << caso.caso << (habia ? ", its own file" : ", a new file"));
      // Each run gets its own numbered folder, "disco 1" through "disco 8" for four cases run
      // twice.
      const QString lugar = carpeta + "/disco " + QString::number(++numero);
      const QString archivo = lugar + "/estudio." + programa.Extension;
      ASSERT_TRUE(QDir().mkpath(lugar));
      int sin_montar = caso.antes(lugar);
      // The study is copied only when the first step could set up its disk.
      if (sin_montar == 0 && habia) {
        ASSERT_TRUE(QFile::copy(estudio, archivo));
      }
      const QByteArray antes = habia ? Bytes_de(archivo) : QByteArray();
      // With no file, the window starts empty and the save must ask for a path.
      const auto v = programa.Abre(habia && sin_montar == 0 ? QStringList{archivo} : QStringList{});
      Agrega_sector(*v, "Nave");
      if (sin_montar == 0) sin_montar = caso.despues(lugar);
      // When Sin_poder_montar returns true, the checks are left out and only the cleanup below
      // runs.
      if (!Sin_poder_montar(sin_montar, caso.caso)) {
        ASSERT_EQ(sin_montar, 0) << "cannot mount: " << sin_montar;
        // Answers Yes to the question at Close; a new file also needs the save dialog's path.
        Respondedor::Responde_mensaje(IDYES);
        if (!habia) Respondedor::Elige_archivo(archivo);
        const qsizetype cajas = Respondedor::Cajas().size();
        v->Close();
        // The replacements are undone right after the failed save, before any ASSERT can return
        // early, so later closes and runs write normally.
        Asienta_en_disco = ::fsync;
        limite.reset();
        solo_lectura.reset();
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(v->Proyecto_guardado);
        // Two boxes must appear: the question and then the error.
        ASSERT_EQ(Respondedor::Cajas().size(), cajas + 2);
        const Caja_mostrada& caja = Respondedor::Cajas().last();
        EXPECT_EQ(caja.Tipo, unsigned(MB_OK | MB_ICONERROR));
        EXPECT_EQ(caja.Texto,
                  QString::fromUtf8("Se ha producido un error:\n\nNo se pudo escribir el archivo \"%1\": "
                                    "%2; %3.\n%4")
                      .arg(archivo, caso.que_paso,
                           QString::fromUtf8(habia ? "el archivo quedó como estaba" : "el archivo no se creó"),
                           caso.consejo));
        EXPECT_EQ(QFileInfo::exists(archivo), habia);
        // An existing file keeps its old bytes; a new file is absent and reads as empty, like
        // `antes`.
        EXPECT_EQ(Bytes_de(archivo), antes);
      }
      v->Proyecto_guardado = true;
      v->Close();
      disco_chico.reset();
    }
  }
}

void Comprueba_que_lo_que_los_campos_no_toman_vuelve_al_archivo(const Programa_de_estudio& programa,
                                                                const QString& estudio, const QString& carpeta) {
  QByteArray bytes = Bytes_de(estudio);
  // A tab and controls no key puts in a field, and the code page's bytes
  // that name no character, as a Windows program may have written them.
  for (const auto& [etiqueta, raros] : {std::pair{QByteArray("<empresa>"), QByteArray("\t\x01\x81")},
                                        std::pair{QByteArray("<direccion>"), QByteArray("\x9D\x0B ")},
                                        std::pair{QByteArray("<conclusion>"), QByteArray("\x8F\t\x1F")}}) {
    const qsizetype donde = bytes.indexOf(etiqueta);
    ASSERT_GE(donde, 0) << etiqueta.toStdString();
    // Inserted right after the tag, so "<empresa>" is followed by a tab, 0x01 and 0x81.
    bytes.insert(donde + etiqueta.size(), raros);
  }
  // A picture that is not on this machine would not be written back.
  const qsizetype imagen = bytes.indexOf("<imagen>") + qsizetype(sizeof "<imagen>" - 1);
  // Empties the picture path, from just past the 8 characters of "<imagen>" up to the next CRLF,
  // which stays.
  bytes.remove(imagen, bytes.indexOf("\r\n", imagen) - imagen);
  const QString copia = carpeta + "/raro." + programa.Extension;
  {
    QFile archivo(copia);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(bytes);
  }
  const auto v = programa.Abre({copia});
  // The save must write back exactly the bytes read, the inserted ones included.
  programa.Ordena_guardar(*v);
  EXPECT_EQ(Bytes_de(copia), bytes);
  v->Close();
}
