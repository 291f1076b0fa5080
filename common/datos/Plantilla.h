#pragma once
// The database template, generated at build time from orvanta_schema.sql.
#include <cstddef>

extern const unsigned char Plantilla_orvanta[];
extern const std::size_t Plantilla_orvanta_tamano;
