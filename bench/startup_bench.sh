#!/usr/bin/env bash
# Start-up benchmark, under a real X server (Xvfb, no window manager): the
# time from starting the program until the loading window is drawn on the
# screen, and until the game window is, beside the time until a bare Qt
# window of the same size (bench/bare_window.cpp) is drawn, started the same
# way in the same run; and the same bare window with one line of text, to
# tell the first use of the fonts from the rest. Medians over several
# starts, taken in turns.
#
#   bench/startup_bench.sh [STARTS] [BUILD_FOLDER]
# The default is 15 starts of each, and build/ (made by scripts/run_tests.sh).
set -euo pipefail
racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fois="${1:-15}"
build="${2:-$racine/build}"
sonde="$build/tests/x11_probe"
temp="$(mktemp -d)"
xvfb=""
fin() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$temp"
}
trap fin EXIT

# A white screen: a window counts as drawn once its own colours show.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -wr 3>"$temp/ecran" 2>"$temp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$temp/ecran" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$temp/ecran")" QT_QPA_PLATFORM=xcb

for _ in $(seq "$fois"); do
  "$sonde" start --stop --window Chargement 2 85 0000ff - --window "TARVEL     " 266 20 00c0c0 - \
    -- "$build/app/tarvel" 2>/dev/null >>"$temp/tarvel"
  "$sonde" start --stop --window "Fenetre nue" 2 2 000000 - \
    -- "$build/bench/bare_window" 2>/dev/null >>"$temp/nue"
  "$sonde" start --stop --window "Fenetre nue" 2 2 000000 - \
    -- "$build/bench/bare_window" texte 2>/dev/null >>"$temp/texte"
done

# The median of the times printed for one window.
mediane() {
  awk -F '\t' -v titre="$2" '$1 == titre { print $2 }' "$1" | sort -n |
    awk '{ t[NR] = $1 } END { if (NR % 2) print t[(NR + 1) / 2]; else printf "%.1f\n", (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
nue="$(mediane "$temp/nue" "Fenetre nue")"
texte="$(mediane "$temp/texte" "Fenetre nue")"
chargement="$(mediane "$temp/tarvel" Chargement)"
jeu="$(mediane "$temp/tarvel" "TARVEL     ")"
echo "medians over $fois starts, milliseconds from start to drawn on the screen:"
fois_de() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
printf '  bare Qt window          %8s\n' "$nue"
printf '  bare window with text   %8s\n' "$texte"
printf '  loading window          %8s   (%s times the bare window, %s times the one with text)\n' \
  "$chargement" "$(fois_de "$chargement" "$nue")" "$(fois_de "$chargement" "$texte")"
printf '  game window             %8s\n' "$jeu"
