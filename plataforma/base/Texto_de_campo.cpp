#include "base/Texto_de_campo.h"

#include <QChar>
#include <algorithm>
#include <bitset>

#include "base/Codificacion.h"

namespace {

// Where composing can start anew: before a character of combining class 0
// that no composition takes as its second character and whose decomposition
// starts with such a character too. Nothing before it joins with it or
// with what follows it.
class Comienzos_seguros {
public:
  Comienzos_seguros() {
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
      if (QChar::isSurrogate(c) || QChar::combiningClass(c) != 0 || QChar::combiningClass(Primero_descompuesto(c)) != 0)
        no_seguros_.set(c);
      if (QChar::decompositionTag(c) != QChar::Canonical) continue;
      const QString partes = QChar::decomposition(c);
      if (partes.size() == 2) no_seguros_.set(partes[1].unicode());
    }
    // The Hangul vowels and final consonants join the syllable before them.
    for (char32_t c = 0x1161; c <= 0x1175; ++c) no_seguros_.set(c);
    for (char32_t c = 0x11A8; c <= 0x11C2; ++c) no_seguros_.set(c);
  }

  bool Es_seguro(QChar c) const { return !no_seguros_[c.unicode()]; }

private:
  static char32_t Primero_descompuesto(char32_t c) {
    while (QChar::decompositionTag(c) == QChar::Canonical) {
      const QString partes = QChar::decomposition(c);
      c = partes.size() > 1 && partes[0].isHighSurrogate() ? QChar::surrogateToUcs4(partes[0], partes[1])
                                                           : partes[0].unicode();
    }
    return c;
  }

  std::bitset<0x10000> no_seguros_;
};

const Comienzos_seguros& Seguros() {
  static const Comienzos_seguros seguros;
  return seguros;
}

bool Es_salto(char32_t c) { return c == u'\n' || c == u'\r' || c == 0x85 || c == 0x2028 || c == 0x2029; }

// What Unicode gives a category that shows and yet draws nothing: what
// picks a glyph's variant, the grapheme joiner, the Hangul fillers.
bool Ignorable(char32_t c) {
  return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 || (c >= 0x180B && c <= 0x180F) ||
         c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

bool Se_ve(char32_t c) { return QChar::isPrint(c) && !Ignorable(c); }

// Whether the last character before `fin` that is no accent is a letter
// (or any character that shows but a blank): an accent there has one.
bool Letra_antes(QStringView texto, qsizetype fin) {
  while (fin > 0 && texto[fin - 1].isMark()) --fin;
  return fin > 0 && !texto[fin - 1].isSpace();
}

// Drops each accent with no letter before it; `letra_antes` says whether
// one stands before the text.
void Quita_acentos_sueltos(QString& texto, bool letra_antes) {
  qsizetype destino = 0;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    if (c.isMark() && !letra_antes) continue;
    if (!c.isMark()) letra_antes = !c.isSpace();
    texto[destino++] = c;
  }
  texto.truncate(destino);
}

qsizetype Largo_en_comun(QStringView una, QStringView otra) {
  return std::mismatch(una.begin(), una.end(), otra.begin(), otra.end()).first - una.begin();
}

qsizetype Final_en_comun(QStringView una, QStringView otra) {
  return std::mismatch(una.rbegin(), una.rend(), otra.rbegin(), otra.rend()).first - una.rbegin();
}

}  // namespace

QString Compuesto(QStringView texto) {
  // Below the first accent of its own (U+0300) every character is composed
  // already: the texts of the code page come back at once.
  if (std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x300; })) return texto.toString();
  // Qt's composing moves the rest of the text back for each letter it
  // joins to its accent: a time that grows with the square of the piece.
  // A run of accents with no safe start in it is cut anyway: its accents
  // keep the order they came in beyond the piece.
  constexpr qsizetype pieza = 256;
  const Comienzos_seguros& seguros = Seguros();
  QString compuesto;
  compuesto.reserve(texto.size());
  for (qsizetype desde = 0; desde < texto.size();) {
    qsizetype hasta = std::min(desde + pieza, texto.size());
    const qsizetype tope = std::min(hasta + pieza, texto.size());
    while (hasta < tope && !seguros.Es_seguro(texto[hasta])) ++hasta;
    if (hasta < texto.size() && texto[hasta].isLowSurrogate()) ++hasta;
    compuesto += texto.mid(desde, hasta - desde).toString().normalized(QString::NormalizationForm_C);
    desde = hasta;
  }
  return compuesto;
}

QString Caracteres_que_toma(QStringView texto, Clase_de_campo clase) {
  const bool notas = clase == Clase_de_campo::notas;
  QString tomado;
  tomado.reserve(texto.size());
  // In a one-line field, the end of the last character that is no line
  // break or tab.
  qsizetype fin_de_lo_que_se_ve = 0;
  for (qsizetype i = 0; i < texto.size();) {
    const bool par = texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate();
    const char32_t c = par ? QChar::surrogateToUcs4(texto[i], texto[i + 1]) : texto[i].unicode();
    i += par ? 2 : 1;
    if (c == u'\r' && i < texto.size() && texto[i] == u'\n') ++i;
    if (Es_salto(c) || c == u'\t') {
      tomado += notas ? (c == u'\t' ? u'\t' : u'\n') : u' ';
      continue;
    }
    if (!Se_ve(c)) continue;
    tomado += par ? QChar(u'?') : QChar(c);
    fin_de_lo_que_se_ve = tomado.size();
  }
  if (!notas) tomado.truncate(fin_de_lo_que_se_ve);
  tomado = Compuesto(tomado);
  // The accents at the start wait for what stands before the caret.
  qsizetype inicio = 0;
  while (inicio < tomado.size() && tomado[inicio].isMark()) ++inicio;
  QString resto = tomado.mid(inicio);
  Quita_acentos_sueltos(resto, true);
  return tomado.left(inicio) + resto;
}

Entrada_en_campo Entra_en_campo(QStringView antes, QStringView tomado, QStringView despues, Clase_de_campo clase,
                                qsizetype lugar) {
  const bool saltos_en_crlf = clase == Clase_de_campo::notas;
  const Comienzos_seguros& seguros = Seguros();
  // What composing may join with what enters: before the caret, back to a
  // safe start (the letter there and its accents); after it, the accents
  // that follow.
  qsizetype desde = antes.size();
  while (desde > 0 && (desde == antes.size() || !seguros.Es_seguro(antes[desde]))) --desde;
  const QStringView previo = antes.mid(desde);
  const bool letra_antes_del_previo = Letra_antes(antes, desde);
  qsizetype hasta = 0;
  while (hasta < despues.size() && !seguros.Es_seguro(despues[hasta])) ++hasta;
  const QStringView siguiente = despues.left(hasta);

  QStringView entrado = tomado;
  if (!Letra_antes(antes, antes.size()))
    while (!entrado.isEmpty() && entrado.front().isMark()) entrado = entrado.mid(1);

  // The entry with its first `unidades` units. It is composed already:
  // only its ends are composed again with what stands beside them, up to
  // the first safe start in it and from the last one.
  const auto junta = [&](qsizetype unidades) {
    const QStringView parte = entrado.left(unidades);
    qsizetype cabeza = 0;
    while (cabeza < parte.size() && !seguros.Es_seguro(parte[cabeza])) ++cabeza;
    QString junto = previo.toString();
    if (cabeza == parte.size()) {
      junto += parte;
      junto += siguiente;
      junto = Compuesto(junto);
    } else {
      // The safe start at `cabeza` ends the search.
      qsizetype cola = parte.size();
      if (!siguiente.isEmpty())
        for (cola = parte.size() - 1; !seguros.Es_seguro(parte[cola]);) --cola;
      junto += parte.left(cabeza);
      junto = Compuesto(junto);
      junto += parte.mid(cabeza, cola - cabeza);
      QString final = parte.mid(cola).toString();
      final += siguiente;
      junto += Compuesto(final);
    }
    Quita_acentos_sueltos(junto, letra_antes_del_previo);
    Entrada_en_campo entrada;
    const qsizetype igual_antes = Largo_en_comun(junto, previo);
    const qsizetype igual_despues = Final_en_comun(QStringView(junto).mid(igual_antes), siguiente);
    entrada.antes = previo.size() - igual_antes;
    entrada.despues = siguiente.size() - igual_despues;
    entrada.texto = junto.mid(igual_antes, junto.size() - igual_antes - igual_despues);
    entrada.caracteres = Caracteres(entrado);
    entrada.caracteres_que_entran = Caracteres(parte);
    return entrada;
  };
  const auto cabe = [&](const Entrada_en_campo& entrada) {
    const qsizetype libres = lugar + Bytes_en_1252(previo.right(entrada.antes), saltos_en_crlf) +
                             Bytes_en_1252(siguiente.left(entrada.despues), saltos_en_crlf);
    return Bytes_en_1252(entrada.texto, saltos_en_crlf) <= libres;
  };

  Entrada_en_campo entrada = junta(entrado.size());
  if (lugar < 0 || cabe(entrada)) return entrada;
  // A letter that takes an accent frees a byte: the units that fit are
  // sought from what fits of the entry alone.
  qsizetype unidades = Unidades_en_bytes(entrado, lugar, saltos_en_crlf);
  while (unidades < entrado.size() && cabe(junta(unidades + 1))) ++unidades;
  while (unidades > 0 && !cabe(junta(unidades))) --unidades;
  return unidades > 0 ? junta(unidades) : Entrada_en_campo{0, 0, {}, entrada.caracteres, 0};
}

QString Como_lo_toma(QStringView texto, Clase_de_campo clase) {
  return Entra_en_campo({}, Caracteres_que_toma(texto, clase), {}, clase).texto;
}
