#!/usr/bin/env bash
# The real program under a real X server (Xvfb, 1024 by 768, no window
# manager), driven with xdotool as a user would: the loading window, then the
# game window; both players set to the computer; "Jouer"; the end question
# answered No; the information window opened with "Aide" and left with
# "Retour au jeu"; a game between two humans with the help switches turned on
# and off on the help panel, "Retour", and the game panel's "Quitter"
# answered No, then Yes; "Quitter" answered Yes; the process ends with
# status 0 (in the sanitizer build, also the sign that the leak check it runs
# as it ends found nothing).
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

echo "== two humans: the help switches, the help panel and back, the game abandoned"
# Each player's kind back to "Humain", four clicks on from "Ordi  1".
for k in 1 2 3 4; do clique_jeu 104 216; clique_jeu 536 216; done
clique_jeu 320 440
# The 6 by 6 grid's top-left corner is (128, 129): square (c, r), counted
# from 0, has its middle at (128 + 33c + 16, 129 + 33r + 16).
milieu() { echo $((jeu_x + 128 + 33 * $1 + 16)) $((jeu_y + 129 + 33 * $2 + 16)); }
clique_case() { clique_jeu $((128 + 33 * $1 + 16)) $((129 + 33 * $2 + 16)); }
clique_case 1 1
clique_case 4 4
sleep 0.3
capture 09_pions_poses
# The marks on the eight squares around the pawn on (1, 1): light grey for
# move help, dark red for decision help; "-" when a square shows neither.
marques() {
  local m="" couleur c r
  for c in 0 1 2; do
    for r in 0 1 2; do
      [ "$c$r" = 11 ] && continue
      couleur="$(pixel "$1" $(milieu $c $r))"
      case "$couleur" in
        e0e0e0) m="${m}g" ;;
        c00000) m="${m}r" ;;
        *) m="${m}-" ;;
      esac
    done
  done
  echo "$m"
}
# "Aide", then the check boxes: move help with the left button, decision
# help with the right one.
aide_x=$((jeu_x + 550)); aide_y=$((jeu_y + 350))
clique_jeu 550 350
sleep 0.3
capture 10_panneau_d_aide
[ "$(pixel 10_panneau_d_aide $aide_x $aide_y)" != "$(pixel 09_pions_poses $aide_x $aide_y)" ] ||
  echec "\"Aide\" did not bring the help panel"
clique_jeu 504 312
sleep 0.3
capture 11_aide_au_deplacement
[ "$(marques 11_aide_au_deplacement)" = gggggggg ] || echec "move help marks: $(marques 11_aide_au_deplacement)"
xdotool mousemove --sync $((jeu_x + 504)) $((jeu_y + 344)) click 3
sleep 0.3
capture 12_aide_a_la_decision
[ "$(marques 12_aide_a_la_decision | tr -cd r)" = r ] && [ "$(marques 12_aide_a_la_decision | tr -cd g)" = ggggggg ] ||
  echec "move and decision help marks: $(marques 12_aide_a_la_decision)"
clique_jeu 504 312
clique_jeu 504 344
sleep 0.3
capture 13_aides_eteintes
[ "$(marques 13_aides_eteintes)" = -------- ] || echec "marks left: $(marques 13_aides_eteintes)"
# "Retour": the game panel, with "Aide" in its normal look. (Each click
# below goes to a new point: xdotool waits for the pointer to move.)
clique_jeu 550 388
sleep 0.3
capture 14_retour
[ "$(pixel 14_retour $aide_x $aide_y)" = "$(pixel 09_pions_poses $aide_x $aide_y)" ] ||
  echec "\"Retour\" did not bring the game panel back"
# "Quitter" on the game panel: No leaves the game, Yes abandons it.
clique_jeu 560 395
attend montree Tarvel || echec "no question on the game panel's Quitter"
sleep 0.3
capture 15_abandon
tape Tarvel n
attend partie Tarvel || echec "the abandon question stayed"
sleep 0.3
capture 16_abandon_refuse
quitter_x=$((jeu_x + 500)); quitter_y=$((jeu_y + 380))
[ "$(pixel 15_abandon $quitter_x $quitter_y)" != "$(pixel 09_pions_poses $quitter_x $quitter_y)" ] ||
  echec "\"Quitter\" not pressed while its question is open"
[ "$(pixel 16_abandon_refuse $aide_x $aide_y)" = "$(pixel 09_pions_poses $aide_x $aide_y)" ] &&
  [ "$(pixel 16_abandon_refuse $quitter_x $quitter_y)" = "$(pixel 09_pions_poses $quitter_x $quitter_y)" ] ||
  echec "No to the abandon question did not leave the game as it was"
clique_jeu 570 398
attend montree Tarvel || echec "no question on the game panel's Quitter, again"
tape Tarvel o
attend partie Tarvel || echec "the abandon question stayed"
sleep 0.3
capture 17_abandon_accepte
[ "$(pixel 17_abandon_accepte $((jeu_x + 266)) $((jeu_y + 20)))" = 00c0c0 ] || echec "no setup panel after the abandon"

echo "== Quitter, Oui: the end"
clique_jeu 104 416
attend montree Tarvel || echec "no question on Quitter"
sleep 0.3
capture 18_quitter
tape Tarvel o
attend partie "TARVEL     " || echec "the game window stayed"
statut=0
wait "$programme" || statut=$?
programme=""
[ "$statut" -eq 0 ] || echec "the program ended with status $statut"
echo "== passed; screenshots in $dossier"
