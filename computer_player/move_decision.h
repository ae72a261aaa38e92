#pragma once
// Where a computer player moves its pawn in a normal turn; also the advice of
// decision help. Three tiers, each tried only when the one before did not
// settle the move: a blocking move when the opponent is nearly blocked and
// close; at levels 2 and 3, a square both pawns can reach when they are close
// and the mover's two best moves are close in value; otherwise the level's
// ordinary choice.

#include <cstdint>

#include "computer_player/move_values.h"
#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// Moves pos to the chosen square. case_mur is a work square of the ordinary
// choice; what it holds on return is not meaningful. tableau is the same on
// return as on entry.
void dep_ordi(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
              int16_t niveau, type_tableau& tableau, const type_regles& regles, generateur& hasard);

// The first destination of pos, in move order, that is free, one move from
// the opponent and has a further free square around it. Returns false after
// moving pos there, true (pos unchanged) when none qualifies.
bool dep_blockage(type_pos& pos, const type_pos& pos_adv, const type_tableau& tableau,
                  const type_regles& regles);

// Levels 2 and 3 with the opponent within two moves and the mover's two best
// values less than a factor 2.0 apart: looks for a common square
// (dep_case_commune). Otherwise the ordinary choice.
void dep_proche(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
                int16_t niveau, type_tableau& tableau, const type_regles& regles,
                generateur& hasard);

// Moves pos to the free square one move from both pawns with the least sum of
// its ranks in classe and classe_adv (the better own rank on equal sums),
// when its value is close enough to the best (the best less than 1.2 times
// it). Otherwise the ordinary choice.
void dep_case_commune(type_pos& pos, type_pos& case_mur, const type_pos& pos_adv,
                      const type_classe& classe, const type_classe& classe_adv, int16_t maxtaille,
                      int16_t niveau, type_tableau& tableau, const type_regles& regles,
                      generateur& hasard);
