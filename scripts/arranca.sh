#!/bin/bash
# Builds the suite and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/compila.sh"
exec "$raiz/build/bin/Pirandel" "$@"
