/*
 * Converts between text pictures and the rules' board array. pose_plateau sizes the rules from the
 * picture and lets init_tableau set up a new game. It then marks walls and pawns as blocked and
 * returns the pawn squares. dessine_plateau reads the playing area back as a picture.
 */
#include "tests/support/board_picture.h"

#include <stdexcept>

#include "rules/board.h"

plateau_texte pose_plateau(type_tableau& tableau, type_regles& regles,
                           const std::vector<std::string>& lignes) {
    if (lignes.empty()) throw std::invalid_argument("empty board picture");
    regles.hauteur = static_cast<int16_t>(lignes.size());
    // The width comes from the first row only, and each row is checked against it in the loop, so
    // a ragged picture throws after init_tableau has already reset the board.
    regles.largeur = static_cast<int16_t>(lignes.front().size());
    init_tableau(tableau, regles);
    plateau_texte p;
    for (int y = 0; y < regles.hauteur; ++y) {
        const std::string& ligne = lignes[y];
        if (static_cast<int>(ligne.size()) != regles.largeur)
            throw std::invalid_argument("board picture rows differ in length");
        for (int x = 0; x < regles.largeur; ++x) {
            // Picture column x, row y is board square (x + 3, y + 3); dessine_plateau reads back
            // the same offset, from 3 to size + 2.
            const type_pos c{static_cast<int16_t>(x + 3), static_cast<int16_t>(y + 3)};
            switch (ligne[x]) {
            // '.' keeps what init_tableau set, so a free square is only as free as a new board
            // leaves it.
            case '.': break;
            case '#': tableau[c.X][c.Y] = false; break;
            case '1':
                tableau[c.X][c.Y] = false;
                p.pion1 = c;
                break;
            case '2':
                tableau[c.X][c.Y] = false;
                p.pion2 = c;
                break;
            default: throw std::invalid_argument("unknown square in board picture");
            }
        }
    }
    return p;
}

std::vector<std::string> dessine_plateau(const type_tableau& tableau, const type_regles& regles) {
    std::vector<std::string> lignes;
    for (int y = 3; y <= regles.hauteur + 2; ++y) {
        std::string ligne;
        for (int x = 3; x <= regles.largeur + 2; ++x) ligne += tableau[x][y] ? '.' : '#';
        lignes.push_back(ligne);
    }
    return lignes;
}
