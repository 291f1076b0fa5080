/*
 * Keeps the regulation's texts for the specific conditions in two lookup tables. Each function
 * builds its table on its first call as a function-local static and hands out a const reference to
 * it, so callers share one instance and nothing is rebuilt or copied per lookup. Each key is the
 * number that follows "C " or "E " in its text, so a chooser item that carries that number as its
 * key finds its text with a single value() call. Inside a text, "\n" separates its paragraphs or
 * numbered clauses, so a display that keeps line breaks shows the regulation's layout.
 */
#include "Condiciones.h"

// The texts are the regulation's own words, blanks and all: two blanks in a
// row, a missing full stop and the typographic quotes stay as published.

const QMap<int, QString>& Condiciones_de_construccion() {
  // Initialised once, on the first call, and kept until the program ends, so the reference
  // returned below stays valid for any caller that holds on to it. QMap keeps its keys ascending,
  // so iterating the table yields C 1 to C 11 in order. The strings are decoded as UTF-8, so
  // accented letters, "m2" and the typographic quotes in C 10 come through as written.
  static const QMap<int, QString> condiciones{
      {1, QString::fromUtf8("Condición C 1: Las cajas de ascensores y montacargas estarán "
                              "limitadas por muros de resistencia al fuego, del mismo rango que "
                              "el exigido para los muros del local, y serán de doble contacto y "
                              "estarán provistas de cierre automático.")},
      {2, QString::fromUtf8("Condición C 2: Las ventanas y las puertas de acceso a los "
                              "distintos locales, a los que se acceda desde un medio interno de "
                              "circulación de ancho no menor de 3 m podrán no cumplir con ningún "
                              "requisito de resistencia al fuego en particular.")},
      {3, QString::fromUtf8("Condición C 3: Los sectores de incendio deberán tener una "
                              "superficie de piso no mayor de 1000 m2. Si la superficie es "
                              "superior a 1000 m2, deben efectuarse subdivisiones con muros "
                              "corta fuego de modo tal que los nuevos ambientes no excedan el "
                              "área antedicha.\n"
                              "En lugar de la interposición de muros corta fuego, podrá "
                              "protegerse toda el área con rociadores automáticos para "
                              "superficie cubierta que no supere los 2000 m2.")},
      {4, QString::fromUtf8("Condición C 4: Los sectores de incendio deberán tener una "
                              "superficie cubierta no mayor de 1500 m2. En caso contrario se "
                              "colocará muro cortafuego.\n"
                              "En lugar de la interposición de muros cortafuego, podrá "
                              "protegerse todo el área con rociadores automáticos para "
                              "superficie cubierta que no supere los 3000 m2.")},
      {5, QString::fromUtf8("Condición C 5: La cabina de proyección será construida con "
                              "material incombustible y no tendrá más aberturas que las "
                              "correspondientes, ventilación, visual del operador, salida de haz "
                              "luminosos de proyección y puerta de entrada, la que abrirá de "
                              "adentro hacia afuera, a un medio de salida. La entrada a la "
                              "cabina, tendrá puerta incombustible y estará aislada del público, "
                              "fuera de su vista y de los pasajes generales. Las dimensiones de "
                              "la cabina no serán inferiores a 2,5 m. por lado y tendrá "
                              "suficiente ventilación mediante vanos o conductos al aire libre.")},
      {6, QString::fromUtf8("Condición C 6:\n"
                              "6.1. Los locales donde se utilicen películas inflamables, serán "
                              "construidos en una sola planta sin edificación superior y "
                              "convenientemente aislados de los depósitos, locales de revisión y "
                              "dependencias.\n"
                              "Sin embargo, cuando se utilicen equipos blindados podrá "
                              "construirse un piso alto.\n"
                              "6.2. Tendrán dos puertas que abrirán al exterior, alejadas entre "
                              "sí, para facilitar una rápida evacuación. Las puertas serán de "
                              "igual resistencia al fuego que el ambiente y darán a un pasillo "
                              "antecámara o patio, que comunique directamente con los medios de "
                              "escape exigidos. Sólo podrá funcionar con una puerta de las "
                              "características especificadas las siguientes secciones:\n"
                              "6.2.1. Depósitos: cuyas estanterías estén alejadas no menos de "
                              "1m. del eje de la puerta, que entre ellas exista una distancia no "
                              "menor a 1,50 m. y que el punto más alejado del local diste no más "
                              "de 3 m. del mencionado eje.\n"
                              "6.3. Los depósitos de películas inflamables tendrán "
                              "compartimientos individuales con un volumen máximo de 30 m3, "
                              "estarán independizados de todo otro local y sus estanterías serán "
                              "incombustibles.\n"
                              "6.4. La iluminación artificial del local en el que se elaboren o "
                              "almacenen películas inflamables, será con lámparas eléctricas "
                              "protegidas e interruptores situados fuera del local y en el caso "
                              "de situarse dentro del local, estarán blindados.")},
      {7, QString::fromUtf8("Condición C 7: En los depósitos de materiales en estado líquido, "
                              "con capacidad superior a 3000 litros, se deberán adoptar medidas "
                              "que aseguren la estanqueidad del lugar que los contiene.")},
      {8, QString::fromUtf8("Condición C 8: Solamente puede existir un piso alto destinado "
                              "para oficina o trabajo como dependencia del piso inferior, "
                              "constituyendo una misma unidad de trabajo siempre que posea "
                              "salida independiente. Se exceptúan estaciones de servicio donde "
                              "se podrá construir pisos elevados destinados a garaje. En ningún "
                              "caso se permitirá la construcción de subsuelos.")},
      {9, QString::fromUtf8("Condición C 9: Se colocará un grupo electrógeno de arranque "
                              "automático, con capacidad adecuada para cubrir las necesidades de "
                              "quirófanos y artefactos de vital funcionamiento.")},
      {10, QString::fromUtf8("Condición C 10: Los muros que separen las diferentes secciones "
                              "que componen el edificio serán de 0,3 m de espesor en "
                              "albañilería, de ladrillos macizos u hormigón armado de 0,07 m de "
                              "espesor neto y las aberturas serán cubiertas con puertas "
                              "metálicas. Las diferentes secciones se refieren a: sala y sus "
                              "adyacencias, los pasillos, vestíbulos, el “foyer” y el escenario, "
                              "sus dependencias, maquinarias e instalaciones; los camarines para "
                              "artistas y oficinas de administración; los depósitos para "
                              "decoraciones, ropería, taller de escenografía y guardamuebles. "
                              "Entre el escenario y la sala, el muro proscenio no tendrá otra "
                              "abertura que la correspondiente a la boca del escenario y a la "
                              "entrada a esta sección desde pasillos de la sala, su coronamiento "
                              "estará a no menos de 1 m sobre el techo de la sala. Para cerrar "
                              "la boca de la escena se colocará entre el escenario y la sala, un "
                              "telón de seguridad levadizo, excepto en los escenarios destinados "
                              "exclusivamente a proyecciones luminosas, que producirá un cierre "
                              "perfecto en sus costados, piso y parte superior. Sus "
                              "características constructivas y forma de accionamiento "
                              "responderán a lo especificado en la norma correspondiente.\n"
                              "En la parte culminante del escenario habrá una claraboya de "
                              "abertura calculada a razón de 1 m2 por cada 500 m3 de capacidad "
                              "de escenario y dispuesta de modo que por movimiento bascular "
                              "pueda ser abierta rápidamente al librar la cuerda o soga de "
                              "“cáñamo” o “algodón” sujeta dentro de la oficina de seguridad. "
                              "Los depósitos de decorados, ropas y aderezos no podrán emplazarse "
                              "en la parte baja del escenario. En el escenario y contra el muro "
                              "de proscenio y en comunicación con los medios exigidos de escape "
                              "y con otras secciones del mismo edificio, habrá solidario con la "
                              "estructura un local para oficina de seguridad, de lado no "
                              "inferior a 1,5 m y 2,5 m de altura y puerta con una resistencia "
                              "al fuego de F 60. Los cines no cumplirán esta condición y los "
                              "cines-teatros tendrán lluvia sobre el escenario y telón de "
                              "seguridad, para más de 1.000 localidades y hasta 10 artistas.")},
      {11, QString::fromUtf8("Condición C 11: Los medios de escape del edificio con sus cambios "
                              "de dirección (corredores, escaleras y rampas), serán señalizados "
                              "en cada piso mediante flechas indicadoras de dirección, colocadas "
                              "en las paredes a 2m. sobre el solado e iluminadas, en las horas "
                              "de funcionamiento de los locales, por lámparas compuestas por "
                              "soportes y globos de vidrio o por sistema de luces alimentado por "
                              "energía eléctrica, mediante pilas, acumuladores o desde una "
                              "derivación independiente del edificio, con transformador que "
                              "reduzca el voltaje de manera tal que la tensión e intensidad "
                              "suministradas, no constituya un peligro para las personas, en "
                              "caso de incendio. Se podrá utilizar señalización tipo "
                              "fotoluminiscente.")},
  };
  // A reference to the static, not a copy: every caller sees the same table, and it is never
  // modified after its construction.
  return condiciones;
}

// Same scheme as the construction table, for the extinction conditions. Unlike the others, the
// entry under key 0 names no "E" code: it is a note, not a numbered condition.
const QMap<int, QString>& Condiciones_de_extincion() {
  // E 3, E 4, E 5, E 7, E 8 and E 9 require E 1 only above a floor area, a seat count or a plot
  // area, with lower limits in basements or upper floors. Those thresholds live only in these
  // texts; nothing here compares them with a sector's figures, so a reader shown one of those
  // codes needs E 1's text too. E 11 and E 12 share the same trigger and differ only in what they
  // require. Initialised once, like the construction table.
  static const QMap<int, QString> condiciones{
      {0, QString::fromUtf8("Cumplirá lo indicado en depósito de inflamables.")},
      {1, QString::fromUtf8("Condición E 1: Se instalará una reserva de agua conforme a lo "
                              "especificado en el Anexo VI. En actividades predominantes o "
                              "secundarias, cuando se demuestre la inconveniencia de este medio "
                              "de extinción, la Autoridad Competente exigirá su sustitución por "
                              "otro distinto de eficacia adecuada.")},
      {2, QString::fromUtf8("Condición E 2: Se colocará sobre el escenario, cubriendo toda su "
                              "superficie un sistema de lluvia, cuyo accionamiento será "
                              "automático y manual. Para éste último caso se utilizará una "
                              "palanca de apertura rápida.")},
      {3, QString::fromUtf8("Condición E 3: Cada sector de incendio con superficie de piso "
                              "mayor que 600 m2 deberá cumplir la Condición E 1; la superficie "
                              "citada, se reducirá a 300 m2 en subsuelos.")},
      {4, QString::fromUtf8("Condición E 4: Cada sector de incendio con superficie de piso "
                              "mayor que 1000 m2 deberá cumplir la Condición E 1; la superficie "
                              "citada se reducirá a 500 m2 en subsuelos.")},
      {5, QString::fromUtf8("Condición E 5: En los estadios abiertos o cerrados con más de "
                              "10.000 localidades se colocará un servicio de agua a presión, "
                              "satisfaciendo la Condición E 1.")},
      {6, QString::fromUtf8("Condición E 6: Contará con una cañería vertical de un diámetro no "
                              "inferior a 63,5 mm. con una boca de incendio en cada piso de 45 "
                              "mm. de diámetro. El extremo de esta cañería alcanzará a la línea "
                              "municipal, terminando en una válvula esclusa para boca de "
                              "impulsión, con anilla giratoria de rosca hembra, inclinada a 45º "
                              "hacia arriba si se la coloca en acera, que permita conectar "
                              "mangueras del servicio de bomberos.")},
      {7, QString::fromUtf8("Condición E 7: Cumplirá la Condición E 1 si el local tiene más de "
                              "500 m2 de superficie de piso en planta baja o más de 150 m2  si "
                              "está en pisos altos o sótanos.")},
      {8, QString::fromUtf8("Condición E 8: Si el local tiene más de 1.500 m2 de superficie de "
                              "piso, cumplirá con la Condición E 1. En subsuelos la superficie "
                              "se reduce a 800 m2. Habrá una boca de impulsión.")},
      {9, QString::fromUtf8("Condición E 9: Los depósitos e industrias de riesgo 2; 3 y 4 que "
                              "se desarrollen al aire libre, cumplirán la Condición E 1, cuando "
                              "posean más de 600; 1.000 y 1.500 m2  de superficie de predios "
                              "sobre los cuales funcionan, respectivamente.")},
      {10, QString::fromUtf8("Condición E 10: (Sin surtidores de combustibles) Un garaje o "
                              "parte de él que se desarrolle bajo nivel, contará a partir del 2º "
                              "subsuelo inclusive con un sistema de rociadores automáticos.")},
      {11, QString::fromUtf8("Condición E 11: Cuando el edificio conste de piso bajo y más de "
                              "dos pisos altos y además tenga una superficie de piso que sumada "
                              "exceda los 900 m2, contará con avisadores automáticos y/o "
                              "detectores de incendio.")},
      {12, QString::fromUtf8("Condición E 12: Cuando el edificio conste de piso bajo y más de "
                              "dos pisos altos y además tenga una superficie de piso que "
                              "acumulada exceda los 900 m2, contará con rociadores automáticos.")},
      {13, QString::fromUtf8("Condición E 13: En los locales que requieran esta condición, con "
                              "superficie mayor de 100 m2 la estiba distará un metro de ejes "
                              "divisorios. Cuando la superficie exceda de 250 m2, habrá camino "
                              "de ronda, a lo largo de todos los muros y entre estibas. Ninguna "
                              "estiba ocupará más de 200 m2 del solado y su altura máxima "
                              "permitirá una separación respecto del artefacto lumínico ubicado "
                              "en la perpendicular de la estiba no inferior a 0,25 m")},
  };
  // The same shared, never-modified instance on every call.
  return condiciones;
}
