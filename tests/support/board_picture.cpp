#include "tests/support/board_picture.h"

#include <stdexcept>

#include "rules/board.h"

plateau_texte pose_plateau(etat_jeu& jeu, const std::vector<std::string>& lignes) {
    if (lignes.empty()) throw std::invalid_argument("empty board picture");
    jeu.hauteur = static_cast<int16_t>(lignes.size());
    jeu.largeur = static_cast<int16_t>(lignes.front().size());
    init_tableau(jeu.tableau, jeu);
    plateau_texte p;
    for (int y = 0; y < jeu.hauteur; ++y) {
        const std::string& ligne = lignes[y];
        if (static_cast<int>(ligne.size()) != jeu.largeur)
            throw std::invalid_argument("board picture rows differ in length");
        for (int x = 0; x < jeu.largeur; ++x) {
            const type_pos c{static_cast<int16_t>(x + 3), static_cast<int16_t>(y + 3)};
            switch (ligne[x]) {
                case '.': break;
                case '#': jeu.tableau[c.X][c.Y] = false; break;
                case '1': jeu.tableau[c.X][c.Y] = false; p.pion1 = c; break;
                case '2': jeu.tableau[c.X][c.Y] = false; p.pion2 = c; break;
                default: throw std::invalid_argument("unknown square in board picture");
            }
        }
    }
    return p;
}

std::vector<std::string> dessine_plateau(const etat_jeu& jeu) {
    std::vector<std::string> lignes;
    for (int y = 3; y <= jeu.hauteur + 2; ++y) {
        std::string ligne;
        for (int x = 3; x <= jeu.largeur + 2; ++x) ligne += jeu.tableau[x][y] ? '.' : '#';
        lignes.push_back(ligne);
    }
    return lignes;
}
