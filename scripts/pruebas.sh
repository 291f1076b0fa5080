#!/bin/bash
# Builds the suite and runs every test, offscreen: first the normal build,
# then the sanitized one (scripts/pruebas_sanitizadas.sh). TRABAJOS sets how
# many jobs build and test at once (all the processors by default).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
trabajos="${TRABAJOS:-$(nproc)}"
TRABAJOS="$trabajos" bash "$raiz/scripts/compila.sh" pruebas
export QT_QPA_PLATFORM=offscreen
(cd "$raiz/build" && ctest --output-on-failure -j"$trabajos")
TRABAJOS="$trabajos" bash "$raiz/scripts/pruebas_sanitizadas.sh"
