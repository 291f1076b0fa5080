#!/bin/bash
# Builds the suite again with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitizadores/ and runs every test
# there, offscreen. Any report fails the run: undefined behaviour stops the
# test at once and a leak fails it at exit (a program that leaks on purpose
# shows that these options catch it). The fuzz targets of the file
# readers are built too, and each replays its seeds as a test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
trabajos="${TRABAJOS:-$(nproc)}"
bash "$raiz/scripts/dependencias.sh" pruebas

destino="$raiz/build-sanitizadores"
sanitizadores="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$destino" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizadores" -DCMAKE_CXX_FLAGS="$sanitizadores" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" -DVELMORA_FUZZ=ON >/dev/null
cmake --build "$destino" -j"$trabajos"

export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: in LLVM up to 16 the leak checker's tracer can crash scanning a thread's dynamic TLS.
export ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd "$destino"
ctest --output-on-failure -j"$trabajos"
