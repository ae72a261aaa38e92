/*
 * Ranks the eight moves by repeated selection. Each of the eight passes scans every move and keeps
 * the one of largest value that is not above the last pass's value and not yet ranked.
 */
#include "computer_player/ranking.h"

#include "rules/moves.h"

namespace {

// Looks only at classe[1..jusqua], so on the first pass (jusqua 0) nothing is ranked yet.
bool deja_classe(const type_pos& d, const type_classe& classe, int jusqua) {
    for (int k = 1; k <= jusqua; ++k)
        if (classe[k].i == d.X && classe[k].j == d.Y) return true;
    return false;
}

}  // namespace

void classe_dep(type_classe& classe, const type_tableau_dep& tableau_dep,
                const type_regles& regles) {
    // Above every value an evaluation can give.
    float limite = 9.9E+31f;
    for (int k = 1; k <= 8; ++k) {
        type_pos meilleur{0, 0};
        for (const type_pos& d : deplacements(regles.cavalier)) {
            const bool ecarte = tableau_dep(d) < tableau_dep(meilleur) || d == type_pos{0, 0} ||
                                tableau_dep(d) > limite || deja_classe(d, classe, k - 1);
            if (!ecarte) meilleur = d;
        }
        classe[k] = {meilleur.X, meilleur.Y, tableau_dep(meilleur)};
        // The next pass excludes only values strictly above this one, so an equal value can still
        // be picked next; deja_classe keeps it from being picked twice.
        limite = tableau_dep(meilleur);
    }
}
