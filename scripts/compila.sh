#!/bin/bash
# Builds the programs into build/bin; with the argument "pruebas", also the
# tests and benchmarks.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
modo="${1:-}"
bash "$raiz/scripts/dependencias.sh" "$modo"
pruebas=OFF
[[ "$modo" == pruebas ]] && pruebas=ON
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_PRUEBAS="$pruebas" >/dev/null
cmake --build "$raiz/build" -j"${TRABAJOS:-$(nproc)}"
