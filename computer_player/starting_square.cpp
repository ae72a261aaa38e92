#include "computer_player/starting_square.h"

#include <array>

#include "computer_player/best_move.h"
#include "computer_player/draw_index.h"
#include "computer_player/evaluation.h"
#include "computer_player/move_values.h"
#include "rules/moves.h"

namespace {

bool bande_a_une_case_libre(const type_bande& colonnes, const type_bande& lignes,
                            const type_tableau& tableau) {
    for (int x = 3 + colonnes.saut; x <= 2 + colonnes.saut + colonnes.largeur; ++x)
        for (int y = 3 + lignes.saut; y <= 2 + lignes.saut + lignes.largeur; ++y)
            if (tableau[x][y]) return true;
    return false;
}

// A free destination other than the square itself.
bool a_une_sortie(const type_pos& c, const type_tableau& tableau, const type_regles& regles) {
    for (const type_pos& d : deplacements(regles.cavalier))
        if (!(d == type_pos{0, 0}) && tableau[c.X + d.X][c.Y + d.Y]) return true;
    return false;
}

// The band holds no free square. Draws once, after a reseed, among the free
// playing squares that have a free neighbour, in column then row order; when
// there are none, among all free squares. Returns whether the square drawn
// has a free neighbour; false with c unchanged when the board is full.
bool tire_hors_bande(type_pos& c, const type_tableau& tableau, const type_regles& regles,
                     generateur& hasard) {
    std::array<type_pos, 144> avec_sortie{};
    std::array<type_pos, 144> libres{};
    int n_sortie = 0;
    int n_libres = 0;
    for (int16_t x = 3; x <= regles.largeur + 2; ++x)
        for (int16_t y = 3; y <= regles.hauteur + 2; ++y) {
            if (!tableau[x][y]) continue;
            const type_pos p{x, y};
            libres[n_libres++] = p;
            if (a_une_sortie(p, tableau, regles)) avec_sortie[n_sortie++] = p;
        }
    if (n_libres == 0) return false;
    hasard.resemence();
    const float r = hasard.tire();
    if (n_sortie > 0) {
        c = avec_sortie[numero_tire(r, n_sortie) - 1];
        return true;
    }
    c = libres[numero_tire(r, n_libres) - 1];
    return false;
}

}  // namespace

type_bande bande_centrale(int16_t n) {
    // Integer arithmetic: 0.3 n and 0.6 n taken exactly.
    return {static_cast<int16_t>(3 * n / 10), static_cast<int16_t>(6 * n / 10)};
}

void place_pion_ordi(type_pos& pos, int16_t maxtaille, type_tableau& tableau,
                     const type_regles& regles, generateur& hasard) {
    const type_bande colonnes = bande_centrale(regles.largeur);
    const type_bande lignes = bande_centrale(regles.hauteur);
    int16_t X = 0;
    int16_t Y = 0;
    if (bande_a_une_case_libre(colonnes, lignes, tableau)) {
        do {
            hasard.resemence();
            X = static_cast<int16_t>(3 + colonnes.saut +
                                     partie_entiere_tirage(hasard.tire(), colonnes.largeur));
            Y = static_cast<int16_t>(3 + lignes.saut +
                                     partie_entiere_tirage(hasard.tire(), lignes.largeur));
        } while (!tableau[X][Y]);
    } else {
        type_pos c = pos;
        if (!tire_hors_bande(c, tableau, regles, hasard)) {
            // No free square to move to: a free square if there is one.
            pos = c;
            return;
        }
        X = c.X;
        Y = c.Y;
    }

    type_tableau_dep valeurs;
    calcul_tab_dep(X, Y, valeurs, maxtaille, tableau, regles);
    // The knight's evaluation blocked the drawn square, which is free.
    tableau[X][Y] = true;
    choix_dep2(X, Y, valeurs, regles, hasard);
    pos = {X, Y};
}
