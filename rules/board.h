#pragma once
// Setting up the board for a new game, and the random free square.

#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// Frees the playing squares of the current size and blocks the two-cell frame
// around them. Cells beyond the frame are left as they are: nothing reads
// them.
void init_tableau(type_tableau& tableau, const type_regles& regles);

// Puts a random free playing square into pos. Reseeds the generator once,
// then draws (column, row) pairs until the square is free. At least one
// playing square must be free.
void case_hasard(type_pos& pos, const type_tableau& tableau, const type_regles& regles,
                 generateur& hasard);
