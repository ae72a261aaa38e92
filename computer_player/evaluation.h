#pragma once
// Mobility evaluation: the value of each move of a pawn is the number of
// walks over free squares that continue from its destination, counted over
// a number of passes, the search depth.

#include <cstdint>

#include "computer_player/move_values.h"
#include "rules/game_rules.h"
#include "rules/board_types.h"

// The search depth of a board: twice its larger dimension.
int16_t calcul_maxtaille(int16_t nbcolonne, int16_t nbligne);

// The number of moves from (X, Y) whose destination is free. With king moves
// (X, Y) itself is one of them, so on a pawn's (blocked) square the result is
// the number of squares the pawn can move to.
int16_t compte_case_dep(int16_t X, int16_t Y, const type_tableau& tableau,
                        const type_regles& regles);

// The sum of the work table over the free destinations of (X, Y), added in
// move order in single precision.
float compte_case_dep2(int16_t X, int16_t Y, const type_tableau_travail& tableau_dep,
                       const type_tableau& tableau, const type_regles& regles);

// One pass: every free playing square of tableau_dep1 gets the sum of
// tableau_dep2 over its free destinations, every blocked one 0.
void rempli_tableau(type_tableau_travail& tableau_dep1, const type_tableau_travail& tableau_dep2,
                    const type_tableau& tableau, const type_regles& regles);

// Runs maxtaille passes over tableau_avant (none when maxtaille <= 0).
void gere_tableau(type_tableau_travail& tableau_avant, int16_t maxtaille,
                  const type_tableau& tableau, const type_regles& regles);

// Fills tableau_dep with the values of the moves of the pawn on (X, Y) at
// depth maxtaille. With knight moves the pawn's own square counts as free
// while the walks are counted, and is left blocked afterwards, whatever it
// held before; with king moves the board is not changed.
void calcul_tab_dep(int16_t X, int16_t Y, type_tableau_dep& tableau_dep, int16_t maxtaille,
                    type_tableau& tableau, const type_regles& regles);
