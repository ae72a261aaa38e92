#pragma once
// Boards written as text pictures, one string per row from the top:
//   '.' a free square, '#' a wall, '1' and '2' the two pawns.
// The picture sets the board size; the board is set up as for a new game,
// then walls and pawns are marked as blocked.

#include <string>
#include <vector>

#include "rules/board_types.h"
#include "rules/game_rules.h"

struct plateau_texte {
    type_pos pion1{};  // (0, 0) when the picture has no '1'
    type_pos pion2{};
};

// Sets regles.largeur and regles.hauteur to the picture's size and tableau
// to the picture.
plateau_texte pose_plateau(type_tableau& tableau, type_regles& regles,
                           const std::vector<std::string>& lignes);

// The playing area of tableau, of the size regles gives, as a picture: '.'
// free, '#' blocked.
std::vector<std::string> dessine_plateau(const type_tableau& tableau, const type_regles& regles);
