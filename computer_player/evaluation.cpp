#include "computer_player/evaluation.h"

#include "rules/moves.h"

int16_t calcul_maxtaille(int16_t nbcolonne, int16_t nbligne) {
    const int16_t plus_grand = nbcolonne > nbligne ? nbcolonne : nbligne;
    return static_cast<int16_t>(2 * plus_grand);
}

int16_t compte_case_dep(int16_t X, int16_t Y, const type_tableau& tableau, const etat_jeu& jeu) {
    int16_t n = 0;
    for (const type_pos& d : deplacements(jeu.cavalier))
        if (tableau[X + d.X][Y + d.Y]) ++n;
    return n;
}

float compte_case_dep2(int16_t X, int16_t Y, const type_tableau_travail& tableau_dep,
                       const type_tableau& tableau, const etat_jeu& jeu) {
    float somme = 0.0f;
    for (const type_pos& d : deplacements(jeu.cavalier))
        if (tableau[X + d.X][Y + d.Y]) somme += tableau_dep[X + d.X][Y + d.Y];
    return somme;
}

void rempli_tableau(type_tableau_travail& tableau_dep1, const type_tableau_travail& tableau_dep2,
                    const type_tableau& tableau, const etat_jeu& jeu) {
    for (int16_t x = 3; x <= jeu.largeur + 2; ++x)
        for (int16_t y = 3; y <= jeu.hauteur + 2; ++y)
            tableau_dep1[x][y] =
                tableau[x][y] ? compte_case_dep2(x, y, tableau_dep2, tableau, jeu) : 0.0f;
}

void gere_tableau(type_tableau_travail& tableau_avant, int16_t maxtaille,
                  const type_tableau& tableau, const etat_jeu& jeu) {
    // Each pass reads the previous pass only.
    type_tableau_travail passe{};
    for (int16_t k = 1; k <= maxtaille; ++k) {
        rempli_tableau(passe, tableau_avant, tableau, jeu);
        tableau_avant = passe;
    }
}

void calcul_tab_dep(int16_t X, int16_t Y, type_tableau_dep& tableau_dep, int16_t maxtaille,
                    type_tableau& tableau, const etat_jeu& jeu) {
    type_tableau_travail valeurs{};
    // A knight may come back through its own square.
    if (jeu.cavalier) tableau[X][Y] = true;

    for (int16_t a = 3; a <= jeu.largeur + 2; ++a)
        for (int16_t b = 3; b <= jeu.hauteur + 2; ++b)
            valeurs[a][b] = tableau[a][b] ? static_cast<float>(compte_case_dep(a, b, tableau, jeu))
                                          : 0.0f;
    gere_tableau(valeurs, maxtaille, tableau, jeu);

    tableau_dep.valeurs.fill(0.0f);
    for (const type_pos& d : deplacements(jeu.cavalier)) {
        const int x = X + d.X;
        const int y = Y + d.Y;
        tableau_dep(d) = tableau[x][y] ? valeurs[x][y] : 0.0f;
    }
    tableau_dep(0, 0) = 0.0f;

    if (jeu.cavalier) tableau[X][Y] = false;
}
