#pragma once
// The board and its squares, shared by every part of the game.

#include <array>
#include <cstdint>

// A board square: column X (first index of the board) and row Y. The first
// playing column and row are 3; a move offset is carried in the same record.
struct type_pos {
    int16_t X = 0;
    int16_t Y = 0;

    friend bool operator==(const type_pos&, const type_pos&) = default;
};

// Size of the board array in each direction: columns and rows 0 to 24.
inline constexpr int taille_tableau = 25;

// The board, indexed [column][row]: true is a free playing square, false a
// blocked cell (the two-cell frame around the playing area, a wall, a pawn).
using type_tableau = std::array<std::array<bool, taille_tableau>, taille_tableau>;

// The first playing column and row.
inline constexpr int16_t premiere_case = 3;
