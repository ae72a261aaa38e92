#pragma once
// The moves of the pawns, in the one fixed order that decides every tie, and
// the reach and blocked tests built on them.
//
// Every enumeration has the same form:
//     init_dep(i, j, regles);
//     do { visit (i, j) } while (!dep(i, j, regles));

#include <cstdint>
#include <span>

#include "rules/game_rules.h"
#include "rules/board_types.h"

// Sets (i, j) to the first offset of the current movement kind.
void init_dep(int16_t& i, int16_t& j, const type_regles& regles);

// Moves (i, j) to the next offset and returns false; on the last offset,
// returns true (the end signal) and leaves a pair that is not to be visited.
bool dep(int16_t& i, int16_t& j, const type_regles& regles);

// The offsets of one movement kind in move order: nine for the king, (0, 0)
// included, eight for the knight. The same order as init_dep and dep.
std::span<const type_pos> deplacements(bool cavalier);

// Geometry only: is (X, Y) within n moves of pos? n is 1 or 2.
bool a_portee(int16_t X, int16_t Y, const type_pos& pos, int16_t n, const type_regles& regles);

// True when no destination of pos is a free cell.
bool pion_bloque(const type_pos& pos, const type_tableau& tableau, const type_regles& regles);

// A human move of the pawn at pos to case_visee: the square is free and one
// move away.
bool dep_valide(const type_pos& case_visee, const type_pos& pos, const type_tableau& tableau,
                const type_regles& regles);
