#pragma once
// The tables and records the computer player values moves with.

#include <array>
#include <cstdint>

#include "rules/board_types.h"

// The value of each move of one pawn, indexed by the move offset (i, j),
// -2 to 2 each way, column step first. A free destination is worth at least
// 1; a blocked one, (0, 0) and every pair that is not a move are worth 0.
struct type_tableau_dep {
    std::array<float, 25> valeurs{};

    float& operator()(int i, int j) { return valeurs[(i + 2) * 5 + (j + 2)]; }
    float operator()(int i, int j) const { return valeurs[(i + 2) * 5 + (j + 2)]; }
    float& operator()(const type_pos& d) { return (*this)(d.X, d.Y); }
    float operator()(const type_pos& d) const { return (*this)(d.X, d.Y); }
};

// A work table of the evaluation, one float per cell of the board, indexed
// [column][row] like the board.
using type_tableau_travail = std::array<std::array<float, taille_tableau>, taille_tableau>;

// One entry of a sorted move list: a move offset and its value.
struct type_dep {
    int16_t i = 0;
    int16_t j = 0;
    float valeur = 0.0f;
};

// A sorted move list: entries 1 to 8 hold the eight moves other than (0, 0)
// by decreasing value; entry 0 is not used.
using type_classe = std::array<type_dep, 9>;
