#pragma once
// Picking the best-valued move of a pawn from its table of move values.

#include <cstdint>

#include "computer_player/move_values.h"
#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// Moves (X, Y) by the offset of largest value. Each offset whose value equals
// the current choice's (including the blocked ones met before the first free
// destination) costs one draw r and replaces the choice when 2r rounds to 1.
// The pawn needs a free destination, or it moves by a coin flip among
// blocked ones.
void choix_dep2(int16_t& X, int16_t& Y, const type_tableau_dep& tableau_dep,
                const type_regles& regles, generateur& hasard);

// Moves pos by the offset of largest value and puts that value into
// valeur_dest. Among equal best values one draw picks uniformly, preferring
// the destinations that are not one move from evite. The pawn needs a free
// destination.
void choix_casenoir(type_pos& pos, const type_pos& evite, float& valeur_dest,
                    const type_tableau_dep& tableau_dep, const type_regles& regles,
                    generateur& hasard);
