#pragma once
// The materials list a machine starts with.
#include "base/TStringList.h"

// Appends the 129 built-in lines "name;kcal/kg", the empty material ";0"
// first.
void Materias_por_omision(TStringList& lista);
