#!/bin/bash
# Builds the suite and starts Sutelo, the launcher of the other programs.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/compila.sh"
exec "$raiz/build/bin/Sutelo"
