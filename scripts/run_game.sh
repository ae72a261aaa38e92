#!/usr/bin/env bash
# Builds Tarvel and starts the game. The game needs a desktop session.
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$racine/scripts/install_deps.sh"
tarvel_installe_paquets

cmake -S "$racine" -B "$racine/build" -G Ninja
cmake --build "$racine/build" -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Tarvel is built ($racine/build/app/tarvel), but no display was found" \
       "(neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a desktop session." >&2
  exit 1
fi
exec "$racine/build/app/tarvel"
