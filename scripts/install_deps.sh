#!/usr/bin/env bash
# Installs the Debian packages that building and testing Tarvel need, when any
# is missing.
# Sourced by run_game.sh and run_tests.sh.
tarvel_paquets=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  qt6-translations-l10n
  xvfb xdotool libx11-dev libxcb1-dev
  desktop-file-utils clang-format git
)

tarvel_installe_paquets() {
  local manquants=()
  local p
  for p in "${tarvel_paquets[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  echo "Installing: ${manquants[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${manquants[@]}"
}
