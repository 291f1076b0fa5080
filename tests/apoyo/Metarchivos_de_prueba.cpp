/*
 * Builds enhanced (EMF) and Windows (WMF) metafiles byte by byte from a list of test figures.
 * Campos gathers little-endian fields; Registros_emf and Registros_wmf put each record's size and
 * type before its fields, and keep the totals that each header needs: the record count, the object
 * count, the largest record. Each Bytes() writes every drawing record first, then builds the
 * header from those totals and puts it in front. Both formats take their bitmaps from the same 4 x
 * 4 bitmap helpers.
 */
#include "Metarchivos_de_prueba.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

// The little-endian fields of one record.
struct Campos {
  // The fields in the order they were appended; each method returns *this, so calls chain.
  QByteArray bytes;
  Campos& u8(quint8 v) {
    bytes.append(char(v));
    return *this;
  }
  Campos& u16(quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    bytes.append(c, 2);
    return *this;
  }
  // Keeps the same 16 bits, so -1 is written as 0xFFFF.
  Campos& i16(qint16 v) { return u16(quint16(v)); }
  Campos& u32(quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    bytes.append(c, 4);
    return *this;
  }
  Campos& i32(qint32 v) { return u32(quint32(v)); }
  // Writes exactly `largo` UTF-16 units, cutting longer text and padding with zeros: "Arial" in 32
  // gives 5 letters and 27 zeros, 64 bytes.
  Campos& texto16(const QString& texto, int largo) {
    for (int i = 0; i < largo; ++i) u16(i < texto.size() ? texto[i].unicode() : 0);
    return *this;
  }
};

// A bottom-up 24-bit device-independent bitmap of 4 x 4 pixels of the
// colour: its header, then its pixels.
constexpr int lado_del_mapa = 4;
// 40 bytes: size 40, width and height 4 (a positive height makes it bottom-up), 1 plane, 24 bits,
// and every remaining field zero.
QByteArray Cabecera_de_mapa() {
  return Campos()
      .u32(40)
      .i32(lado_del_mapa)
      .i32(lado_del_mapa)
      .u16(1)
      .u16(24)
      .u32(0)
      .u32(0)
      .i32(0)
      .i32(0)
      .u32(0)
      .u32(0)
      .bytes;
}
// Each of the 16 pixels is stored blue, green, red: 48 bytes.
QByteArray Pixeles_de_mapa(const QColor& color) {
  Campos pixeles;
  for (int i = 0; i < lado_del_mapa * lado_del_mapa; ++i)
    pixeles.u8(quint8(color.blue())).u8(quint8(color.green())).u8(quint8(color.red()));
  return pixeles.bytes;  // rows of 12 bytes need no padding
}

// Red in the low byte, then green, then blue: Qt::red (255, 0, 0) gives 0x0000FF.
quint32 Colorref(const QColor& color) {
  return quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
}

// ---- Enhanced metafile records: type, size in bytes, fields.
class Registros_emf {
 public:
  // The size counts the 8 bytes of type and size, so 16 bytes of fields make a record of 24;
  // cuantos_ counts records for the header.
  void Agrega(quint32 tipo, const Campos& campos) {
    bytes_ += Campos().u32(tipo).u32(8 + quint32(campos.bytes.size())).bytes + campos.bytes;
    ++cuantos_;
  }
  // Handles start at 1; the header later declares objetos_ + 1 of them.
  quint32 Nuevo_objeto() { return ++objetos_; }
  QByteArray bytes_;
  quint32 cuantos_ = 0, objetos_ = 0;
};

enum : quint32 {
  EMR_STRETCHDIBITS = 81,
  EMR_HEADER = 1,
  EMR_EOF = 14,
  EMR_SETBKMODE = 18,
  EMR_SETTEXTCOLOR = 24,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84
};
// NULL_PEN is selected in place of a created pen, so shapes get no outline.
constexpr quint32 NULL_PEN = 0x80000008, TRANSPARENT = 1, SRCCOPY = 0x00CC0020;

// Creates a font whose height is minus the box's height, weight 400 and face "Arial", then selects
// it, sets the colour and a transparent background, and writes the text at the box's top left.
// Text never widens the drawn bounds.
void Texto_emf(Registros_emf& r, const Figura_de_prueba& f) {
  const quint32 fuente = r.Nuevo_objeto();
  Campos logfont;
  logfont.u32(fuente).i32(-f.caja.height()).i32(0).i32(0).i32(0).i32(400);
  for (int i = 0; i < 8; ++i) logfont.u8(0);
  r.Agrega(EMR_EXTCREATEFONTINDIRECTW, logfont.texto16("Arial", 32));
  r.Agrega(EMR_SELECTOBJECT, Campos().u32(fuente));
  r.Agrega(EMR_SETTEXTCOLOR, Campos().u32(Colorref(f.color)));
  r.Agrega(EMR_SETBKMODE, Campos().u32(TRANSPARENT));
  const int letras = int(f.texto.size());
  Campos texto;
  texto.i32(0).i32(0).i32(-1).i32(-1).u32(1).u32(0).u32(0);  // bounds, GM_COMPATIBLE, no scale
  // The letters start 76 bytes into the record: 8 of type and size, 28 of bounds, mode and scale,
  // and 40 of these fields.
  texto.i32(f.caja.left()).i32(f.caja.top()).u32(quint32(letras)).u32(8 + 28 + 40).u32(0);
  texto.i32(0).i32(0).i32(-1).i32(-1).u32(0);  // no clipping rectangle, no spacing array
  // An odd count gets one more unit: "Planta baja", 11 letters, takes 12 units (24 bytes), and the
  // record stays a multiple of 4 bytes (100).
  texto.texto16(f.texto, letras + letras % 2);
  r.Agrega(EMR_EXTTEXTOUTW, texto);
}

// ---- Windows metafile records: size in 16-bit words, function, fields.
class Registros_wmf {
 public:
  // The size is in words and includes the 3 words of size and function, so 8 bytes of fields make
  // 7 words; mayor_ keeps the largest for the header.
  void Agrega(quint16 funcion, const Campos& campos) {
    const quint32 palabras = 3 + quint32(campos.bytes.size()) / 2;
    bytes_ += Campos().u32(palabras).u16(funcion).bytes + campos.bytes;
    mayor_ = std::max(mayor_, palabras);
  }
  // Indexes start at 0 and each created object takes the next one; none is deleted, so objetos_
  // ends as the count.
  quint16 Nuevo_objeto() { return objetos_++; }
  QByteArray bytes_;
  quint32 mayor_ = 0;
  quint16 objetos_ = 0;
};

enum : quint16 {
  META_EOF = 0x0000,
  META_SETBKMODE = 0x0102,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_STRETCHDIB = 0x0F43,
  META_TEXTOUT = 0x0521
};
constexpr quint16 PS_NULL = 5;

}  // namespace

// Records go into `r` first, because the header needs their count, the object count and the total
// size.
QByteArray Emf_de_prueba::Bytes() const {
  Registros_emf r;
  QRect dibujado;
  for (const Figura_de_prueba& f : figuras) {
    if (f.tipo == Figura_de_prueba::Texto) {
      Texto_emf(r, f);
      continue;
    }
    const QRect& c = f.caja;
    // Only shapes and bitmaps widen `dibujado`; the first box joins an empty rect and becomes the
    // whole of it.
    dibujado |= c;
    if (f.tipo == Figura_de_prueba::Mapa_de_bits) {
      const QByteArray cabecera = Cabecera_de_mapa(), pixeles = Pixeles_de_mapa(f.color);
      Campos mapa;
      mapa.i32(c.left()).i32(c.top()).i32(c.right()).i32(c.bottom());
      mapa.i32(c.left()).i32(c.top()).i32(0).i32(0).i32(lado_del_mapa).i32(lado_del_mapa);
      // The bitmap header starts 80 bytes into the record (8 of type and size plus 72 of fields),
      // and the pixels start at 120.
      mapa.u32(80).u32(quint32(cabecera.size())).u32(80 + quint32(cabecera.size())).u32(quint32(pixeles.size()));
      mapa.u32(0).u32(SRCCOPY).i32(c.width()).i32(c.height());
      mapa.bytes += cabecera + pixeles;
      r.Agrega(EMR_STRETCHDIBITS, mapa);
      continue;
    }
    const quint32 pincel = r.Nuevo_objeto();
    r.Agrega(EMR_CREATEBRUSHINDIRECT, Campos().u32(pincel).u32(0).u32(Colorref(f.color)).u32(0));
    r.Agrega(EMR_SELECTOBJECT, Campos().u32(pincel));
    r.Agrega(EMR_SELECTOBJECT, Campos().u32(NULL_PEN));
    // QRect's right() is left + width - 1, so (10, 10) 100 x 60 is written as 10, 10, 110, 70.
    r.Agrega(f.tipo == Figura_de_prueba::Rectangulo ? EMR_RECTANGLE : EMR_ELLIPSE,
             Campos().i32(c.left()).i32(c.top()).i32(c.right() + 1).i32(c.bottom() + 1));
  }
  // No palette entries; the last field repeats the record's own size, 8 + 12 = 20.
  r.Agrega(EMR_EOF, Campos().u32(0).u32(16).u32(20));

  const QRect limites = limites_ajustados ? dibujado : QRect(QPoint(0, 0), tamano);
  // A reference device of exactly 96 pixels per inch.
  const auto centesimas = [](int pixeles) { return qint32(std::lround(pixeles * 2540.0 / 96)); };
  Campos cabecera;
  cabecera.i32(limites.left()).i32(limites.top()).i32(limites.right()).i32(limites.bottom());
  cabecera.i32(0).i32(0).i32(centesimas(tamano.width())).i32(centesimas(tamano.height()));
  // cuantos_ + 1 also counts the header record added below; the total size stays 0 until it is
  // known.
  cabecera.u32(0x464D4520).u32(0x10000).u32(0).u32(r.cuantos_ + 1).u16(quint16(r.objetos_ + 1)).u16(0);
  // A device of 960 x 960 pixels over 254 x 254 millimetres (10 inches) makes 96 per inch.
  cabecera.u32(0).u32(0).u32(0).i32(960).i32(960).i32(254).i32(254);
  Registros_emf todo;
  todo.Agrega(EMR_HEADER, cabecera);
  todo.bytes_ += r.bytes_;
  // Patches the total size at offset 48: 8 of type and size, 16 of bounds, 16 of frame, 4 of
  // signature and 4 of version.
  qToLittleEndian(quint32(todo.bytes_.size()), todo.bytes_.data() + 48);
  return todo.bytes_;
}

QByteArray Wmf_de_prueba::Bytes() const {
  // Integer division truncates: at 1440 units per inch, 100 pixels give 1500 units; x and y also
  // add the origin.
  const auto unidades = [this](int pixeles) { return qint16(pixeles * unidades_por_pulgada / 96); };
  const auto x = [&](int pixeles) { return qint16(origen.x() + unidades(pixeles)); };
  const auto y = [&](int pixeles) { return qint16(origen.y() + unidades(pixeles)); };
  Registros_wmf r;
  // Parameters go in reverse order: y before x, bottom right before top left.
  r.Agrega(META_SETWINDOWORG, Campos().i16(qint16(origen.y())).i16(qint16(origen.x())));
  r.Agrega(META_SETWINDOWEXT, Campos().i16(unidades(tamano.height())).i16(unidades(tamano.width())));
  for (const Figura_de_prueba& f : figuras) {
    const QRect& c = f.caja;
    if (f.tipo == Figura_de_prueba::Texto) {
      Campos fuente;
      // Minus the box's height in file units: 24 pixels at 1440 give -360.
      fuente.i16(-unidades(c.height())).i16(0).i16(0).i16(0).i16(400);
      fuente.u8(0).u8(0).u8(0).u8(f.juego_de_caracteres).u8(0).u8(0).u8(0).u8(0);
      QByteArray nombre("Arial");
      nombre.resize(32, '\0');
      fuente.bytes += nombre;
      r.Agrega(META_CREATEFONTINDIRECT, fuente);
      // Every created object is selected by its index, so the indexes follow the order of
      // creation.
      r.Agrega(META_SELECTOBJECT, Campos().u16(r.Nuevo_objeto()));
      r.Agrega(META_SETTEXTCOLOR, Campos().u32(Colorref(f.color)));
      r.Agrega(META_SETBKMODE, Campos().u16(1));
      // The stated length leaves out the pad byte, which only keeps the record in whole words.
      QByteArray letras = f.texto.toLatin1();
      const quint16 largo = quint16(letras.size());
      if (letras.size() % 2) letras.append('\0');
      Campos texto;
      texto.u16(largo);
      texto.bytes += letras;
      r.Agrega(META_TEXTOUT, texto.i16(y(c.top())).i16(x(c.left())));
      continue;
    }
    if (f.tipo == Figura_de_prueba::Mapa_de_bits) {
      Campos mapa;
      // The same raster operation as SRCCOPY; the source is the whole 4 x 4 bitmap, from (0, 0).
      mapa.u32(0x00CC0020).u16(0).i16(lado_del_mapa).i16(lado_del_mapa).i16(0).i16(0);
      mapa.i16(unidades(c.height())).i16(unidades(c.width())).i16(y(c.top())).i16(x(c.left()));
      mapa.bytes += Cabecera_de_mapa() + Pixeles_de_mapa(f.color);
      r.Agrega(META_STRETCHDIB, mapa);
      continue;
    }
    // Each shape creates two objects, a brush of its colour and a PS_NULL pen, each selected as it
    // is made.
    r.Agrega(META_CREATEBRUSHINDIRECT, Campos().u16(0).u32(Colorref(f.color)).u16(0));
    r.Agrega(META_SELECTOBJECT, Campos().u16(r.Nuevo_objeto()));
    r.Agrega(META_CREATEPENINDIRECT, Campos().u16(PS_NULL).i16(0).i16(0).u32(0));
    r.Agrega(META_SELECTOBJECT, Campos().u16(r.Nuevo_objeto()));
    r.Agrega(f.tipo == Figura_de_prueba::Rectangulo ? META_RECTANGLE : META_ELLIPSE,
             Campos().i16(y(c.bottom() + 1)).i16(x(c.right() + 1)).i16(y(c.top())).i16(x(c.left())));
  }
  r.Agrega(META_EOF, Campos());

  Campos cabecera;  // a memory metafile, version 3.0, of 9 words
  // The header counts 9 words, so the total size in words is 9 plus the words of the records.
  cabecera.u16(1).u16(9).u16(0x0300).u32(9 + quint32(r.bytes_.size()) / 2).u16(r.objetos_).u32(r.mayor_).u16(0);
  if (!colocable) return cabecera.bytes + r.bytes_;
  Campos colocacion;
  // Bounds run in file units from x(0), y(0) to the frame's size; the checksum XORs the 10 words
  // before it.
  colocacion.u32(0x9AC6CDD7).u16(0).i16(x(0)).i16(y(0)).i16(x(tamano.width())).i16(y(tamano.height()));
  colocacion.u16(quint16(unidades_por_pulgada)).u32(0);
  quint16 suma = 0;
  for (int i = 0; i < colocacion.bytes.size(); i += 2)
    suma ^= qFromLittleEndian<quint16>(colocacion.bytes.constData() + i);
  colocacion.u16(suma);
  return colocacion.bytes + cabecera.bytes + r.bytes_;
}

// The text's box has width 0: only its top left and its height are used.
std::vector<Figura_de_prueba> Plano_de_prueba() {
  return {{Figura_de_prueba::Rectangulo, QRect(10, 10, 100, 60), Qt::red},
          {Figura_de_prueba::Elipse, QRect(150, 40, 120, 120), Qt::blue},
          {Figura_de_prueba::Texto, QRect(20, 150, 0, 24), Qt::black, "Planta baja"},
          {Figura_de_prueba::Mapa_de_bits, QRect(240, 170, 60, 20), Qt::green}};
}
