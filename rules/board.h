#pragma once
// Setting up the board for a new game, and the random free square.

#include "rules/game_state.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// Frees the playing squares of the current size, blocks the two-cell frame
// around them and clears jeu.fin_partie. Cells beyond the frame are left as
// they are: nothing reads them.
void init_tableau(type_tableau& tableau, etat_jeu& jeu);

// Puts a random free playing square into pos. Reseeds the generator once,
// then draws (column, row) pairs until the square is free. At least one
// playing square must be free.
void case_hasard(type_pos& pos, const type_tableau& tableau, const etat_jeu& jeu,
                 generateur& hasard);
