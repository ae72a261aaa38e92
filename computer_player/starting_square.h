#pragma once
// The square where a computer player puts its pawn at the start of a game.

#include <cstdint>

#include "rules/game_rules.h"
#include "rules/board_types.h"
#include "rules/random_generator.h"

// The central band of an axis of n squares: skip the first `saut` squares
// (the integer part of 3n / 10) and keep the next `largeur` (of 6n / 10),
// board coordinates 3 + saut to 2 + saut + largeur.
struct type_bande {
    int16_t saut = 0;
    int16_t largeur = 0;
};
type_bande bande_centrale(int16_t n);

// Puts into pos the computer's starting square: a free square of the central
// band drawn at random (a reseed before each attempt, then column and row),
// moved to its neighbour of largest value at depth maxtaille. When no square
// of the band is free, the square is drawn once among the free squares that
// have a free neighbour (or, if there is none, among all free squares), and
// it is moved in the same way. tableau is the same on return as on entry; the
// starting square is not marked.
void place_pion_ordi(type_pos& pos, int16_t maxtaille, type_tableau& tableau,
                     const type_regles& regles, generateur& hasard);
