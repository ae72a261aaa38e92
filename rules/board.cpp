/*
 * Prepares the board for a new game and draws a random free playing square from it. case_hasard
 * relies on the blocked frame that init_tableau sets to reject draws that land just outside the
 * playing area.
 */
#include "rules/board.h"

#include <cmath>

void init_tableau(type_tableau& tableau, const type_regles& regles) {
    const int largeur = regles.largeur;
    const int hauteur = regles.hauteur;
    // Playing squares run from 3 to size+2. For a 12 by 12 board that is 3 to 14, and the frame
    // covers 1, 2, 15 and 16.
    for (int x = 3; x <= largeur + 2; ++x)
        for (int y = 3; y <= hauteur + 2; ++y) tableau[x][y] = true;
    for (int x = 1; x <= largeur + 4; ++x)
        for (int y = 1; y <= 2; ++y) {
            tableau[x][y] = false;
            tableau[x][hauteur + 2 + y] = false;
        }
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= hauteur + 4; ++y) {
            tableau[x][y] = false;
            tableau[largeur + 2 + x][y] = false;
        }
}

void case_hasard(type_pos& pos, const type_tableau& tableau, const type_regles& regles,
                 generateur& hasard) {
    hasard.resemence();
    do {
        // The column is formed in single precision, the row exactly; both are
        // rounded to the nearest integer, halves to even.
        const float colonne = hasard.tire() * static_cast<float>(regles.largeur) + 3.0f;
        pos.X = static_cast<int16_t>(std::nearbyint(colonne));
        const double ligne = static_cast<double>(hasard.tire()) * regles.hauteur + 3.0;
        pos.Y = static_cast<int16_t>(std::nearbyint(ligne));
    } while (!tableau[pos.X][pos.Y]);
}
