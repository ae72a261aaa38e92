#pragma once
// Ranking the moves of a pawn by value.

#include "computer_player/move_values.h"
#include "rules/game_rules.h"

// Fills classe[1..8] with the eight moves other than (0, 0), by decreasing
// value; among equal values the later offset in move order stands first, so
// the blocked destinations (value 0) come last.
void classe_dep(type_classe& classe, const type_tableau_dep& tableau_dep,
                const type_regles& regles);
