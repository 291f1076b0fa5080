// Firmario's list: every company, or those a search finds, with the
// contacts it shows, of each text only its beginning.
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/Codificacion.h"
#include "datos/Comienzos_de_textos.h"
#include "datos/Sentencias.h"
#include "datos/Velsqlite.h"
#include "directorio/Directorio.h"
#include "textos/Textos.h"

namespace {

// One company row as first read. It holds the type of the stored name, so the name's beginning can
// be read later, and whether the search matched the company's own texts. It also holds the ids of
// its contacts in id order: all of them, and those the search matched.
struct Empresa_leida {
  std::int64_t id;
  std::string tipo_de_nombre;
  QString rol;
  bool encontrada;  // in its own name or tax identification
  std::vector<std::int64_t> contactos;
  std::vector<std::int64_t> contactos_encontrados;
};

struct Contacto_leido {
  std::int64_t id;
  std::string tipo_de_nombre;
  std::string tipo_de_apellido;
  bool encontrado;
};

// A company's name as the list orders it: by its beginning, and by the
// whole of it where two beginnings read agree and neither is all there is.
struct Nombre_en_orden {
  QString id;
  QString comienzo;
  bool entero;
};

class Lista {
public:
  // With a search, ?1 binds the single value in valores_ to both tests; without one the condition
  // is the constant 1, so every company and contact counts as found. Companies are read before
  // contacts because Lee_contactos looks companies up in lugar_de_empresa_.
  Lista(Velsqlite& base, const std::optional<QString>& buscado) : base_(base) {
    if (buscado) valores_.push_back(Convierte_a_string(*buscado));
    Lee_empresas(buscado ? "contiene(nombre, ?1) OR contiene(CUIT, ?1)" : "1");
    Lee_contactos(buscado ? "contiene(nombre, ?1) OR contiene(apellido, ?1)" : "1");
  }

  std::vector<Empresa_en_la_lista> Empresas() {
    Comienzos_de_columna nombres(base_, "Entidades", "nombre");
    std::vector<Empresa_en_la_lista> lista;
    std::vector<Nombre_en_orden> orden;
    for (const Empresa_leida& empresa : empresas_) {
      // This is reached only with a search: the company matched neither by its own texts nor by
      // any contact.
      if (!empresa.encontrada && empresa.contactos_encontrados.empty()) continue;
      const Comienzo nombre = nombres.Lee(empresa.id, empresa.tipo_de_nombre, largo_a_la_vista);
      Empresa_en_la_lista vista{QString::number(empresa.id), A_la_vista(nombre),
                                empresa.rol, Contactos_de(empresa)};
      // The ordering key keeps the name's beginning and whether that beginning is the whole name,
      // so the sort reads whole names only to break ties.
      orden.push_back({vista.id, Desde_1252(nombre.bytes), nombre.Entero()});
      lista.push_back(std::move(vista));
    }
    return En_orden(std::move(lista), orden);
  }

private:
  void Lee_empresas(const std::string& condicion) {
    sqlite3* conexion = base_.Abierta();
    Sentencia sentencia =
        Prepara(conexion, "SELECT id, typeof(nombre), rol, " + condicion + " FROM Entidades ORDER BY id;");
    Liga_textos(conexion, sentencia.get(), valores_);
    while (Avanza(conexion, sentencia.get())) {
      const std::int64_t id = sqlite3_column_int64(sentencia.get(), 0);
      // Records each company's place in empresas_, so a contact can find its company by id.
      lugar_de_empresa_[id] = empresas_.size();
      empresas_.push_back({id, Texto_de_columna(sentencia.get(), 1), Desde_1252(Texto_de_columna(sentencia.get(), 2)),
                           sqlite3_column_int(sentencia.get(), 3) != 0, {}, {}});
    }
  }

  // A contact belongs to the company whose id its `entidad` is, as SQL
  // compares them: an integer equal to it.
  void Lee_contactos(const std::string& condicion) {
    sqlite3* conexion = base_.Abierta();
    Sentencia sentencia = Prepara(conexion, "SELECT id, entidad, typeof(nombre), typeof(apellido), " + condicion +
                                                " FROM Personas ORDER BY id;");
    Liga_textos(conexion, sentencia.get(), valores_);
    while (Avanza(conexion, sentencia.get())) {
      // A contact whose entidad is not an integer, or names no company that was read, is left out
      // of every list.
      if (sqlite3_column_type(sentencia.get(), 1) != SQLITE_INTEGER) continue;
      const auto empresa = lugar_de_empresa_.find(sqlite3_column_int64(sentencia.get(), 1));
      if (empresa == lugar_de_empresa_.end()) continue;
      const bool encontrado = sqlite3_column_int(sentencia.get(), 4) != 0;
      const std::int64_t id = sqlite3_column_int64(sentencia.get(), 0);
      contactos_[id] = {id, Texto_de_columna(sentencia.get(), 2), Texto_de_columna(sentencia.get(), 3), encontrado};
      Empresa_leida& suya = empresas_[empresa->second];
      suya.contactos.push_back(id);
      if (encontrado) suya.contactos_encontrados.push_back(id);
    }
  }

  // A company found by its own texts shows all its contacts, one found by
  // its contacts only those; a contact without either name none. Read no
  // further than the cell shows.
  QString Contactos_de(const Empresa_leida& empresa) {
    QString texto;
    for (std::int64_t id : empresa.encontrada ? empresa.contactos : empresa.contactos_encontrados) {
      // Stops once the text already passes what the cell shows; the final A_la_vista cuts it to
      // largo_a_la_vista and adds the ellipsis.
      if (texto.size() > largo_a_la_vista) break;
      const Contacto_leido& contacto = contactos_[id];
      const Comienzo nombre = nombres_de_contacto_.Lee(id, contacto.tipo_de_nombre, largo_a_la_vista);
      const Comienzo apellido = apellidos_.Lee(id, contacto.tipo_de_apellido, largo_a_la_vista);
      // A contact whose two beginnings both have length zero adds nothing, not even the separator.
      if (nombre.largo == 0 && apellido.largo == 0) continue;
      texto += Texto_de_contactos({{A_la_vista(nombre),
                                    A_la_vista(apellido), {}}});
    }
    return A_la_vista(texto);
  }

  std::vector<Empresa_en_la_lista> En_orden(std::vector<Empresa_en_la_lista> lista,
                                            const std::vector<Nombre_en_orden>& nombres) {
    std::vector<std::size_t> orden(lista.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    // Indices are sorted so that the rows are moved only once, after the order is known.
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
      return Compara(nombres[a], nombres[b]) < 0;
    });
    std::vector<Empresa_en_la_lista> ordenada;
    ordenada.reserve(lista.size());
    for (std::size_t i : orden) ordenada.push_back(std::move(lista[i]));
    return ordenada;
  }

  int Compara(const Nombre_en_orden& a, const Nombre_en_orden& b) {
    int por_nombre = QString::compare(a.comienzo, b.comienzo, Qt::CaseSensitive);
    // On equal beginnings a whole name sorts before a cut one, since the cut one goes on past the
    // same characters.
    if (por_nombre == 0 && a.entero != b.entero) por_nombre = a.entero ? -1 : 1;
    // Both names are cut and agree so far, so the whole names are read from the database through
    // Nombre_entero, each company's name only once.
    if (por_nombre == 0 && !a.entero) por_nombre = QString::compare(Nombre_entero(a.id), Nombre_entero(b.id));
    // The last tie-break compares ids as text, so "10" sorts before "9".
    return por_nombre != 0 ? por_nombre : QString::compare(a.id, b.id, Qt::CaseSensitive);
  }

  const QString& Nombre_entero(const QString& id) {
    auto [nombre, nuevo] = nombres_enteros_.try_emplace(id);
    // A company no longer stored gives an empty name rather than a failure.
    if (nuevo) nombre->second = Empresa_de(base_, id).value_or(DatosEmpresa{}).nombre;
    return nombre->second;
  }

  Velsqlite& base_;
  std::vector<std::string> valores_;
  std::vector<Empresa_leida> empresas_;
  std::unordered_map<std::int64_t, std::size_t> lugar_de_empresa_;
  std::unordered_map<std::int64_t, Contacto_leido> contactos_;
  // These are declared after base_, which they use when constructed; members are initialised in
  // declaration order.
  Comienzos_de_columna nombres_de_contacto_{base_, "Personas", "nombre"};
  Comienzos_de_columna apellidos_{base_, "Personas", "apellido"};
  std::map<QString, QString> nombres_enteros_;
};

}  // namespace

std::vector<Empresa_en_la_lista> Empresas_del_directorio(Velsqlite& base) { return Lista(base, std::nullopt).Empresas(); }

std::vector<Empresa_en_la_lista> Empresas_que_contienen(Velsqlite& base, const QString& texto) {
  return Lista(base, texto).Empresas();
}
