/*
 * Shared pieces of export and import: a swappable free-space query, text and megabyte formatting,
 * cancellation checks, archiver runs that turn a stop into Sincronizacion_cancelada, archiver
 * start failures turned into Fallo_de_sincronizacion boxes, and the export archive's name.
 */
#include "Sincronizacion.h"

#include <sys/statvfs.h>

#include <QDate>
#include <QFile>
#include <QLocale>
#include <cerrno>

#include "Pasos_de_sincronizacion.h"
#include "Utiles.h"
#include "arranque/Arranque.h"
#include "base/Carpetas.h"

namespace {

const char* const error_de_acceso = "Error de acceso";

// Gives -1 when statvfs fails; otherwise it gives the blocks available to unprivileged users times
// the fragment size.
qint64 Espacio_libre_del_sistema(const QString& carpeta) {
  struct statvfs datos {};
  if (::statvfs(QFile::encodeName(carpeta).constData(), &datos) != 0) return -1;
  return qint64(datos.f_bavail) * qint64(datos.f_frsize);
}

}  // namespace

qint64 (*Espacio_libre)(const QString& carpeta) = Espacio_libre_del_sistema;

QString Texto(const char* texto) { return QString::fromUtf8(texto); }
QString Texto(const std::string& texto) { return QString::fromStdString(texto); }

// Decimal megabytes with one decimal in the Argentine locale: 1234567 bytes gives "1,2".
QString Megabytes(qint64 bytes) { return QLocale(QLocale::Spanish, QLocale::Argentina).toString(bytes / 1e6, 'f', 1); }

void Mira_si_cancelan(const Avance& avance) {
  if (avance.Cancelar) throw Sincronizacion_cancelada();
}

// "-bsp1" sends 7-Zip's progress to its standard output; the cancel flag is shared by pointer, so
// the archiver sees a stop asked for meanwhile.
Resultado_del_archivador Archivador_del_paso(const QStringList& argumentos, Avance& avance,
                                             const std::vector<int>& carpetas) {
  Vigilancia_del_archivador vigilancia;
  vigilancia.Al_avanzar = avance.Al_avanzar;
  vigilancia.Cancelar = &avance.Cancelar;
  const Resultado_del_archivador resultado =
      Ejecuta_archivador(argumentos + QStringList{"-bsp1"}, vigilancia, carpetas);
  if (resultado.Cancelado) throw Sincronizacion_cancelada();
  return resultado;
}

// Returns only when the archiver started; ENOENT gets the result's own description, any other
// start error the access-error title.
void Si_no_arranco(const Resultado_del_archivador& resultado, const char* titulo, const QString& final) {
  if (resultado.Error_de_arranque == ENOENT)
    throw Fallo_de_sincronizacion({{resultado.Descripcion() + final, Texto(titulo)}});
  if (resultado.Error_de_arranque != 0)
    throw Fallo_de_sincronizacion(
        {{Mensaje_de_arranque(Codigo_error_ejecucion(resultado.Error_de_arranque), "7za") + final,
          Texto(error_de_acceso)}});
}

// what() stays valid while the exception lives, because the joined "Titulo: Texto" lines are kept
// in texto_.
Fallo_de_sincronizacion::Fallo_de_sincronizacion(std::vector<Caja_de_error> cajas) : Cajas(std::move(cajas)) {
  QStringList textos;
  for (const Caja_de_error& caja : Cajas) textos << caja.Titulo + ": " + caja.Texto;
  texto_ = textos.join("\n").toUtf8();
}

// For 1 January of year 1, daysTo gives 0, so the day number is 1.
QString Nombre_del_comprimido(const QDateTime& momento) {
  const qint64 dia = QDate(1, 1, 1).daysTo(momento.date()) + 1;
  return QString("%1_%2_daten.7z").arg(dia).arg(momento.time().msecsSinceStartOfDay());
}
