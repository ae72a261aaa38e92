#pragma once
// The computer's ordinary move choice by level, and the look-ahead of level 3.

#include <cstdint>

#include "computer_player/move_values.h"
#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// Values the moves of the pawn on pos at depth maxtaille and moves it: at
// level 3 by the look-ahead, which also puts its predicted wall square into
// case_mur; at any other level to the best-valued move (case_mur untouched).
// tableau is the same on return as on entry.
void choix_dep_niveau(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
                      int16_t niveau, type_tableau& tableau, const type_regles& regles,
                      generateur& hasard);

// Level 3: scores the best-ranked moves of classe whose value is close to the
// best (the best less than 1.5 times theirs, at most seven) by the opponent's
// predicted reply on the board with the move made, at the depth of the player
// to move, regles.maxtaille_joueur[regles.joueur_courant]. Plays the move
// whose own value plus reply value is largest, the better-ranked on equal
// sums, and puts its predicted wall square into case_mur. classe must come
// from pos.
void choix_dep_anticipe(type_pos& pos, type_pos& case_mur, const type_pos& pos_adv,
                        const type_classe& classe, type_tableau& tableau, const type_regles& regles,
                        generateur& hasard);
