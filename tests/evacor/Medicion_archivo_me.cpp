// Times saving and opening Evacor studies of 10, 100 and 1000 sectors, so
// that one can see the time grow with the number of sectors and no faster,
// and sets beside each the plain Qt work on the same bytes: writing the
// saved file's text (converted by Qt, flushed to disk as the save is) and
// reading it back into lines. The two of a pair take turns, so that both
// meet the same disk and the same load of the machine; each figure is the
// best of its runs. The last columns are the time per sector, to set beside
// Pirandel's (medicion_archivo_qf).
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "Archivo_me.h"
#include "Bloque_de_parametros.h"
#include "Medicion.h"

namespace {

constexpr int repeticiones = 31;

Proyecto_me Estudio_de(int sectores) {
  Proyecto_me estudio;
  estudio.Cliente.Empresa = "Supermercados Ñandú S.A.";
  estudio.Comentario = "Primera línea\r\nSegunda línea";
  for (int numero = 1; numero <= sectores; ++numero) {
    const QString id = QString::number(numero);
    estudio.Sectores.push_back({id, "Salón de ventas " + id, "2", "2,45", "2", "1,80"});
    Datos_de_parametros datos;
    datos.Id_de_sector = id;
    datos.Superficie_total = "600";
    datos.Superficie_transitable = "450,5";
    datos.Codigo_de_factor = 2;
    datos.Personas_a_evacuar = "150";
    datos.Unidades_de_escape = "2";
    datos.Medios_de_escape_actuales = "2";
    datos.Ancho_minimo_actual = "1,80";
    estudio.Bloques_de_sector[numero] = Lineas_de_bloque_de_parametros(datos);
  }
  return estudio;
}

QByteArray Bytes_de(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) std::abort();
  return archivo.readAll();
}

void Escribe_con_qt(const QString& ruta, const QString& texto) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  archivo.write(texto.toLatin1());
  archivo.flush();
  ::fsync(archivo.handle());
}

QStringList Lee_con_qt(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) std::abort();
  return QString::fromLatin1(archivo.readAll()).split("\r\n");
}

}  // namespace

int main() {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("medicion.me");
  const QString ruta_qt = carpeta.filePath("qt.me");
  std::printf("%9s %9s | %13s %13s %6s | %11s %11s %6s | %12s %12s\n", "sectores", "bytes", "guardar (ms)",
              "Qt escribe", "veces", "abrir (ms)", "Qt lee", "veces", "guardar/sec", "abrir/sec");
  for (const int sectores : {10, 100, 1000}) {
    const Proyecto_me estudio = Estudio_de(sectores);
    Guarda_archivo_me(estudio, ruta);
    const QByteArray bytes = Bytes_de(ruta);
    // Every character of this study is Latin-1, so Qt's own conversion
    // gives the same bytes.
    const QString texto = QString::fromLatin1(bytes);
    if (texto.toLatin1() != bytes) std::abort();

    const auto [guardar, escribir] = Mejores_tiempos_en_turnos_ms(
        repeticiones, [&] { Guarda_archivo_me(estudio, ruta); }, [&] { Escribe_con_qt(ruta_qt, texto); });
    const auto [abrir, leer] = Mejores_tiempos_en_turnos_ms(
        repeticiones,
        [&] {
          if (Lee_archivo_me(ruta).Estudio.Sectores.size() != static_cast<std::size_t>(sectores)) std::abort();
        },
        [&] {
          if (Lee_con_qt(ruta).isEmpty()) std::abort();
        });
    std::printf("%9d %9lld | %13.3f %13.3f %6.1f | %11.3f %11.3f %6.1f | %9.1f µs %9.1f µs\n", sectores,
                static_cast<long long>(bytes.size()), guardar, escribir, guardar / escribir, abrir, leer,
                abrir / leer, 1000 * guardar / sectores, 1000 * abrir / sectores);
  }
}
