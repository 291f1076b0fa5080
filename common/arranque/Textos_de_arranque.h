#pragma once
// The texts that tell why a program or a document could not be started,
// by the code of the start-error tables (Arranque.h). The suite's programs
// share most of them; a few each program words its own way, as its users
// have always read them.
#include <QString>

// The sentences a program words its own way.
struct Palabras_de_arranque {
  const char* Recomendacion;          // after the texts of codes 3, 11 and 27
  const char* Sin_memoria;            // code 8
  const char* Acceso_compartido;      // code 26
  const char* Sin_asociacion;         // first line of code 31
  const char* Recomendacion_general;  // after the text of every code without one of its own
};

// The text for a start code of 32 or less, in the program's words; every
// code the table does not list takes the general one.
QString Texto_de_arranque(int codigo, const Palabras_de_arranque& palabras);
