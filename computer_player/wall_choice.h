#pragma once
// The computer's wall square: where the pawn on pos is predicted to move.

#include <cstdint>

#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// The value given to a wall square when the pawn cannot move: -1E+31 as the
// nearest float.
inline constexpr float valeur_pion_bloque = static_cast<float>(-1E+31);

// dest must hold the same square as pos on entry. Puts into dest the square
// the pawn on pos would move to at depth maxtaille, ties avoiding the squares
// one move from evite, and its value into valeur_dest. When that pawn cannot
// move, dest is a random free playing square and valeur_dest is
// valeur_pion_bloque. tableau is the same on return as on entry.
void place_casenoir(type_pos& dest, const type_pos& evite, const type_pos& pos, float& valeur_dest,
                    const int16_t& maxtaille, type_tableau& tableau, const type_regles& regles,
                    generateur& hasard);
