#!/bin/bash
# Builds the suite and runs every test, offscreen.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/compila.sh"
export QT_QPA_PLATFORM=offscreen
cd "$raiz/build"
ctest --output-on-failure -j"$(nproc)"
