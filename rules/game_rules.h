#pragma once
// What the rules and the computer player read of the game in progress: the
// board size, the movement kind and, for the look-ahead, the player to move
// and each player's search depth. The game window hands a copy of it to the
// procedures of the core, beside the board, which it never holds: a procedure
// that changes the board for a while reaches it through one argument only.

#include <array>
#include <cstdint>

struct type_regles {
    int16_t largeur = 0;                        // board width in squares, 3 to 12
    int16_t hauteur = 0;                        // board height in squares, 3 to 12
    bool cavalier = false;                      // false: king moves, true: knight moves
    int16_t joueur_courant = 0;                 // the player to move, 0 or 1
    std::array<int16_t, 3> maxtaille_joueur{};  // search depth per player
};
