#pragma once
// The outside archiver "7za", found on PATH as any program is. It is given
// its arguments as a list (no shell reads them), nothing on its standard
// input (a password prompt ends at once instead of waiting), and a UTF-8
// locale, the encoding of every path the suite hands it; it is waited for,
// and only its exit code 0 counts as success.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

struct Resultado_del_archivador {
  int Error_de_arranque = 0;  // the system's reason (errno) when it could not start
  int Codigo = -1;            // its exit code, when it ended by itself
  int Senal = 0;              // the signal that ended it, if one did
  QByteArray Salida;          // its standard output
  QByteArray Errores;         // its error output

  bool Exito() const { return Error_de_arranque == 0 && Senal == 0 && Codigo == 0; }
  // In the user's words: the system's reason, or how the archiver ended
  // followed by what it said on its error output.
  QString Descripcion() const;
};

// Runs "7za" with the arguments until it ends.
Resultado_del_archivador Ejecuta_archivador(const QStringList& argumentos);

// The files that a listing ("l -slt") of an archive names, with their
// sizes in bytes; folders are left out.
std::map<QString, qint64> Archivos_listados(const QByteArray& listado);
