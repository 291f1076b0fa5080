/*
 * A Qt translator that loads Qt's Spanish catalogue and retries file-icon-provider texts under the
 * file dialog's context.
 */
#include "formularios/Traduccion_de_qt.h"

#include <QLibraryInfo>
#include <cstring>

bool Traduccion_de_qt::Carga() {
  return load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Traduccion_de_qt::translate(const char* contexto, const char* texto, const char* desambiguacion,
                                    int n) const {
  const QString traducido = QTranslator::translate(contexto, texto, desambiguacion, n);
  // Falls back only when the QAbstractFileIconProvider context found nothing; a null context is
  // returned unchanged.
  if (!traducido.isEmpty() || !contexto || std::strcmp(contexto, "QAbstractFileIconProvider") != 0)
    return traducido;
  return QTranslator::translate("QFileDialog", texto, desambiguacion, n);
}
