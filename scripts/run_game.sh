#!/usr/bin/env bash
# Builds Tarvel. (The game window is not there yet: this builds only.)
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/scripts/install_deps.sh"
tarvel_installe_paquets

cmake -S "$racine" -B "$racine/build" -G Ninja
cmake --build "$racine/build" -j "$(nproc)"
