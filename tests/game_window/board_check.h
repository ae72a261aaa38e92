#pragma once
// Checks of the game window at one moment, shared by the tests that play
// many games through it (the soak test, the monkey test): the panels, the
// board as the window shows it, and what must hold at a computer's yield, at
// the end question and between two events. Each check returns the first
// fault it finds, as a text for the failure message, or an empty text.

#include <cstdint>
#include <optional>
#include <string>

#include "game_window/form1.h"

// The panels at any moment: exactly one shown, Timer1 on while a picture
// button is pressed. On the game or help panel the board too: the phase and
// the player in range; the frame blocked; nb_mur walls shown (mur(1)
// onwards, none missing) and every wall and pawn shown on a blocked playing
// square of its own, at its place on the grid; no other playing square
// blocked.
std::string faute_de_la_fenetre(const Form1& f);

// At a yield of a computer turn: the setup panel hidden, the picture buttons
// disabled, the game going on. At the start of an action (phase 0 or 1) no
// pawn shown on the board is blocked (one still on its provisional square
// counts for nothing); before a move but the game's first, decision help when on shows
// a square the pawn may move to.
std::string faute_a_la_cession(const Form1& f);

// At "Voulez-vous rejouer?": the result shown agrees with the blocked pawns
// shown on the board. A draw leaves the player to move as it was, which is checked
// when the caller knows that player.
std::string faute_du_resultat(const Form1& f, std::optional<int16_t> joueur_avant = std::nullopt);

// Between two events, outside every computer turn: the picture buttons
// enabled, each help switch showing its state, no computer left to move in a
// game under way.
std::string faute_hors_du_cycle(const Form1& f);

// The board square a picture of the board stands on, (0, 0) when its place
// is not that of a square.
type_pos case_sous(const QWidget& image, const etat_jeu& e);
// A square as the failure messages write it: "(x, y)".
std::string nom_de_case(const type_pos& c);
