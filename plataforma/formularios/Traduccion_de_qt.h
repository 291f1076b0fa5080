#pragma once
// Qt's own Spanish texts (file dialogs, the edits' menus, shortcut names).
// Debian's catalogue still files the file dialog's kinds of entry ("Folder",
// "Drive", "File") under the file dialog, where Qt 5 asked for them, while
// Qt 6 asks under its file icon provider: those are looked up where the
// catalogue has them.
#include <QTranslator>

class Traduccion_de_qt : public QTranslator {
public:
  // Loads Qt's Spanish catalogue; false when it is not installed.
  bool Carga();
  QString translate(const char* contexto, const char* texto, const char* desambiguacion = nullptr,
                    int n = -1) const override;
};
