#!/usr/bin/env bash
# The real program under a real X server (Xvfb, 1024 by 768, no window
# manager), driven with xdotool as a user would: the loading window, then the
# game window; both players set to the computer; "Jouer"; the end question
# answered No; the information window opened with "Aide" and left with
# "Retour au jeu"; "Quitter" answered Yes; the process ends with status 0.
# The desktop is French, so the questions read "Oui" and "Non". Screenshots
# of every step go to the folder given.
#
#   end_to_end.sh TARVEL X11_PROBE SCREENSHOT_FOLDER
set -euo pipefail
tarvel="$1"
sonde="$2"
dossier="$3"
mkdir -p "$dossier"
rm -f "$dossier"/*.png
temp="$(mktemp -d)"
xvfb=""
programme=""

fin() {
  [ -n "$programme" ] && kill "$programme" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$temp"
}
trap fin EXIT

echec() {
  echo "FAILED: $*" >&2
  "$sonde" capture "$dossier/echec.png" 2>/dev/null || true
  exit 1
}

# Waits up to 60 seconds for a condition (a command).
attend() {
  local limite=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$limite" ] || return 1
    sleep 0.1
  done
}

# The shown window whose title is exactly $1: "ID X Y WIDTH HEIGHT".
fenetre() { "$sonde" window "$1" || true; }
montree() { [ -n "$(fenetre "$1")" ]; }
partie() { ! montree "$1"; }
# Its place and size: "X Y WIDTH HEIGHT".
geometrie() { fenetre "$1" | cut -d ' ' -f 2-; }

capture() { "$sonde" capture "$dossier/$1.png" || echec "screenshot $1"; }
pixel() { "$sonde" pixel "$dossier/$1.png" "$2" "$3"; }

# A left click at (x, y) of the game window's client area.
clique_jeu() { xdotool mousemove --sync $((jeu_x + $1)) $((jeu_y + $2)) click 1; }

# A key typed into the window of that title (the question box).
tape() {
  local id
  id="$(fenetre "$1" | cut -d ' ' -f 1)"
  xdotool windowfocus --sync "$id" key "$2"
}

echo "== X server"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$temp/ecran" 2>"$temp/xvfb.log" &
xvfb=$!
attend test -s "$temp/ecran" || echec "Xvfb did not start: $(cat "$temp/xvfb.log")"
export DISPLAY=":$(head -n 1 "$temp/ecran")"
export QT_QPA_PLATFORM=xcb LANG=fr_FR.UTF-8 LANGUAGE=fr
unset LC_ALL LC_MESSAGES

echo "== start: the loading window, then the game window"
"$sonde" start --ready "$temp/pret" \
  --window Chargement 2 85 0000ff "$dossier/01_chargement.png" \
  --window "TARVEL     " 266 20 00c0c0 "$dossier/02_fenetre_de_jeu.png" \
  -- "$tarvel" &
programme=$!
attend test -e "$temp/pret" || echec "the windows did not show"
# The loading window, 306 by 180, centred: Left (15360 - 4590) / 2 = 5385
# twips = 359 pixels, Top (11520 - 2700) / 2 = 4410 twips = 294 pixels. Its
# blue "TARVEL" band spans the window's width, inside a one-pixel border,
# from 72 pixels below its top.
for bord in "360 379 0000ff" "359 379 000000" "663 379 0000ff" "664 379 000000" \
            "400 367 0000ff" "400 366 000000"; do
  set -- $bord
  [ "$(pixel 01_chargement "$1" "$2")" = "$3" ] || echec "loading window: ($1, $2) is not $3"
done
partie Chargement || echec "the loading window is still shown"
# The game window, 640 by 460, centred: Left (15360 - 9690) / 2 = 2835 twips
# = 189 pixels, Top (11520 - 7280) / 2 = 2120 twips = 141 pixels.
[ "$(geometrie 'TARVEL     ')" = "189 141 640 460" ] || echec "game window at $(geometrie 'TARVEL     ')"
jeu_x=189
jeu_y=141

echo "== both players to the computer, level 1"
clique_jeu 104 216
clique_jeu 536 216
capture 03_deux_ordinateurs

echo "== Jouer: the computers play to the end question"
clique_jeu 320 440
attend montree Tarvel || echec "no end question"
sleep 0.3
capture 04_question_de_fin
tape Tarvel n
attend partie Tarvel || echec "the end question stayed"
sleep 0.3
capture 05_retour_aux_reglages
[ "$(pixel 05_retour_aux_reglages $((jeu_x + 266)) $((jeu_y + 20)))" = 00c0c0 ] || echec "no setup panel after No"

echo "== Aide: the information window"
clique_jeu 536 416
attend montree "Info sur : TARVEL" || echec "no information window"
# 569 by 209, centred: (15360 - 8535) / 2 = 3412.5 twips = 227.5 pixels and
# (11520 - 3135) / 2 = 4192.5 twips = 279.5 pixels, halves to even.
[ "$(geometrie 'Info sur : TARVEL')" = "228 280 569 209" ] || echec "information window at $(geometrie 'Info sur : TARVEL')"
sleep 0.3
capture 06_fenetre_d_information
xdotool mousemove --sync $((228 + 128)) $((280 + 24)) click 1
sleep 0.3
capture 07_comment_jouer
xdotool mousemove --sync $((228 + 284)) $((280 + 184)) click 1
attend partie "Info sur : TARVEL" || echec "\"Retour au jeu\" left the information window shown"
sleep 0.3
capture 08_retour_au_jeu

echo "== Quitter, Oui: the end"
clique_jeu 104 416
attend montree Tarvel || echec "no question on Quitter"
sleep 0.3
capture 09_quitter
tape Tarvel o
attend partie "TARVEL     " || echec "the game window stayed"
statut=0
wait "$programme" || statut=$?
programme=""
[ "$statut" -eq 0 ] || echec "the program ended with status $statut"
echo "== passed; screenshots in $dossier"
