#include "Textos_que_no_caben.h"

#include <QLabel>
#include <QStyle>

#include <gtest/gtest.h>

#include "formularios/Formulario.h"
#include "formularios/Rejilla.h"

namespace {

QString No_cabe(const QString& texto, int necesita, int tiene) {
  return QString("%1 (needs %2, has %3 pixels)").arg(texto).arg(necesita).arg(tiene);
}

}  // namespace

QStringList Textos_que_no_caben(const QWidget* ventana) {
  QStringList cortados;
  for (const QLabel* rotulo : ventana->findChildren<QLabel*>()) {
    if (rotulo->wordWrap() || rotulo->text().contains('\n') || !rotulo->pixmap().isNull()) continue;
    const int necesita = rotulo->fontMetrics().horizontalAdvance(rotulo->text());
    // Centred text may pass each edge by a pixel: the glyphs' own side
    // bearings are blank.
    const int holgura = rotulo->alignment() & Qt::AlignHCenter ? 2 : 0;
    const int tiene =
        rotulo->contentsRect().width() - 2 * rotulo->margin() - 2 * std::max(rotulo->indent(), 0) + holgura;
    if (necesita > tiene) cortados << No_cabe(rotulo->text(), necesita, tiene);
  }
  // A cell's text is drawn inside the style's margin on each side.
  for (const TStringGrid* rejilla : ventana->findChildren<TStringGrid*>()) {
    const int margen = 2 * (rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1);
    for (int fila = 0; fila < rejilla->FixedRows(); ++fila)
      for (int columna = 0; columna < rejilla->ColCount(); ++columna) {
        const QString titulo = rejilla->Cells(columna, fila);
        const int necesita = rejilla->fontMetrics().horizontalAdvance(titulo);
        const int tiene = rejilla->CellRect(columna, fila).width() - margen;
        if (necesita > tiene) cortados << No_cabe(titulo, necesita, tiene);
      }
  }
  return cortados;
}

void Espera_que_quepan(std::initializer_list<TForm*> dialogos) {
  for (TForm* dialogo : dialogos) {
    dialogo->show();
    EXPECT_EQ(Textos_que_no_caben(dialogo), QStringList()) << dialogo->Caption().toStdString();
    dialogo->hide();
  }
}
