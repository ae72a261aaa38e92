#!/usr/bin/env bash
# Builds Tarvel and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. No display is needed.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/scripts/install_deps.sh"
tarvel_installe_paquets

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

echo "== normal build =="
cmake -S "$racine" -B "$racine/build" -G Ninja -DTARVEL_WERROR=ON
cmake --build "$racine/build" -j "$jobs"
ctest --test-dir "$racine/build" --output-on-failure -j "$jobs"

echo "== sanitizer build =="
cmake -S "$racine" -B "$racine/build-sanitize" -G Ninja -DTARVEL_WERROR=ON \
  -DTARVEL_SANITIZE=ON -DTARVEL_BENCH=OFF
cmake --build "$racine/build-sanitize" -j "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$racine/build-sanitize" --output-on-failure -j "$jobs"
