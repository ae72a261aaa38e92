#include "computer_player/evaluation.h"

#include <bit>
#include <cstdint>

#include "rules/moves.h"

int16_t calcul_maxtaille(int16_t nbcolonne, int16_t nbligne) {
    const int16_t plus_grand = nbcolonne > nbligne ? nbcolonne : nbligne;
    return static_cast<int16_t>(2 * plus_grand);
}

int16_t compte_case_dep(int16_t X, int16_t Y, const type_tableau& tableau,
                        const type_regles& regles) {
    int16_t n = 0;
    for (const type_pos& d : deplacements(regles.cavalier))
        if (tableau[X + d.X][Y + d.Y]) ++n;
    return n;
}

float compte_case_dep2(int16_t X, int16_t Y, const type_tableau_travail& tableau_dep,
                       const type_tableau& tableau, const type_regles& regles) {
    float somme = 0.0f;
    for (const type_pos& d : deplacements(regles.cavalier))
        if (tableau[X + d.X][Y + d.Y]) somme += tableau_dep[X + d.X][Y + d.Y];
    return somme;
}

namespace {

// The rows a pass computes in one sweep: every playing row (3 to 14 on the
// largest board, 12 rows high; the sweep would do for 16) and a few beyond,
// which are discarded. A fixed count lets the compiler work on several rows
// at once. The rows read are 1 to 20, the columns 1 to largeur + 4: all
// inside the board.
constexpr int premiere_ligne = 3;
constexpr int lignes_calculees = 16;
constexpr int derniere_ligne_lue = premiere_ligne + lignes_calculees + 1;

// v when the cell is free, else +0; without a branch, so that the compiler
// can treat whole columns at once.
inline float garde_si_libre(bool libre, float v) {
    const uint32_t masque = 0u - static_cast<uint32_t>(libre);
    return std::bit_cast<float>(std::bit_cast<uint32_t>(v) & masque);
}

// One pass, column by column. First the previous values are kept where the
// cell is free and replaced by +0 elsewhere; then, for every square of a
// column, the destinations are added in move order, as compte_case_dep2
// adds them: the offsets run in the outer loop and each square keeps its own
// sum. Adding +0 for a blocked destination leaves a sum as it was (a sum
// that starts from +0 is never -0), so every square gets exactly the sum
// compte_case_dep2 gives.
// n is the number of offsets of the movement kind.
template <int n>
void passe(type_tableau_travail& tableau_dep1, const type_tableau_travail& tableau_dep2,
           const type_tableau& tableau, const type_regles& regles) {
    type_tableau_travail libres{};
    for (int a = 1; a <= regles.largeur + 4; ++a)
        for (int b = 1; b <= derniere_ligne_lue; ++b)
            libres[a][b] = garde_si_libre(tableau[a][b], tableau_dep2[a][b]);

    const auto ordre = deplacements(regles.cavalier);
    for (int x = 3; x <= regles.largeur + 2; ++x) {
        float somme[lignes_calculees] = {};
        for (int k = 0; k < n; ++k) {
            const auto& colonne = libres[x + ordre[k].X];
            const int dj = ordre[k].Y;
            for (int l = 0; l < lignes_calculees; ++l) somme[l] += colonne[premiere_ligne + l + dj];
        }
        for (int y = 3; y <= regles.hauteur + 2; ++y)
            tableau_dep1[x][y] = garde_si_libre(tableau[x][y], somme[y - premiere_ligne]);
    }
}

}  // namespace

void rempli_tableau(type_tableau_travail& tableau_dep1, const type_tableau_travail& tableau_dep2,
                    const type_tableau& tableau, const type_regles& regles) {
    if (regles.cavalier)
        passe<8>(tableau_dep1, tableau_dep2, tableau, regles);
    else
        passe<9>(tableau_dep1, tableau_dep2, tableau, regles);
}

void gere_tableau(type_tableau_travail& tableau_avant, int16_t maxtaille,
                  const type_tableau& tableau, const type_regles& regles) {
    // Each pass reads the previous pass only.
    type_tableau_travail suivant{};
    for (int16_t k = 1; k <= maxtaille; ++k) {
        rempli_tableau(suivant, tableau_avant, tableau, regles);
        tableau_avant = suivant;
    }
}

void calcul_tab_dep(int16_t X, int16_t Y, type_tableau_dep& tableau_dep, int16_t maxtaille,
                    type_tableau& tableau, const type_regles& regles) {
    type_tableau_travail valeurs{};
    // A knight may come back through its own square.
    if (regles.cavalier) tableau[X][Y] = true;

    for (int16_t a = 3; a <= regles.largeur + 2; ++a)
        for (int16_t b = 3; b <= regles.hauteur + 2; ++b)
            valeurs[a][b] =
                tableau[a][b] ? static_cast<float>(compte_case_dep(a, b, tableau, regles)) : 0.0f;
    gere_tableau(valeurs, maxtaille, tableau, regles);

    tableau_dep.valeurs.fill(0.0f);
    for (const type_pos& d : deplacements(regles.cavalier)) {
        const int x = X + d.X;
        const int y = Y + d.Y;
        tableau_dep(d) = tableau[x][y] ? valeurs[x][y] : 0.0f;
    }
    tableau_dep(0, 0) = 0.0f;

    if (regles.cavalier) tableau[X][Y] = false;
}
