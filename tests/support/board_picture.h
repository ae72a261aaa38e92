#pragma once
// Boards written as text pictures, one string per row from the top:
//   '.' a free square, '#' a wall, '1' and '2' the two pawns.
// The picture sets the board size; the board is set up as for a new game,
// then walls and pawns are marked as blocked.

#include <string>
#include <vector>

#include "rules/game_state.h"

struct plateau_texte {
    type_pos pion1{};  // (0, 0) when the picture has no '1'
    type_pos pion2{};
};

plateau_texte pose_plateau(etat_jeu& jeu, const std::vector<std::string>& lignes);

// The playing area of jeu.tableau as a picture: '.' free, '#' blocked.
std::vector<std::string> dessine_plateau(const etat_jeu& jeu);
