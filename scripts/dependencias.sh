#!/bin/bash
# Installs the Debian 12 packages that building and running the programs
# need, only those that are missing; with the argument "pruebas", also those
# of the tests (GoogleTest, poppler's tools, clang with its sanitizers).
set -euo pipefail

paquetes=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-image-formats-plugins qt6-svg-dev qt6-translations-l10n
  libwmf-dev libemf2svg-dev fonts-urw-base35
  libsqlite3-dev sqlite3 libhpdf-dev libpng-dev zlib1g-dev
  p7zip-full xdg-utils fonts-dejavu-core
  fonts-liberation2 fonts-crosextra-carlito fonts-wine
)
if [[ "${1:-}" == pruebas ]]; then
  paquetes+=(
    libgtest-dev poppler-utils
    # the sanitized build and the fuzz targets; llvm-symbolizer names the
    # lines of a sanitizer's report
    clang libclang-rt-14-dev llvm
    # a drag from another program: an X display of the tests' own, and the
    # pointer moved through the X server's test extension
    xvfb xdotool
  )
fi

faltan=()
for paquete in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q "install ok installed" || faltan+=("$paquete")
done

if ((${#faltan[@]})); then
  echo "Instalando: ${faltan[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
