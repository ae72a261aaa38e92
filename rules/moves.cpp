#include "rules/moves.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<type_pos, 9> ordre_roi{{
    {-1, -1}, {0, -1}, {1, -1},
    {-1, 0},  {0, 0},  {1, 0},
    {-1, 1},  {0, 1},  {1, 1},
}};

constexpr std::array<type_pos, 8> ordre_cavalier{{
    {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1},
}};

}  // namespace

void init_dep(int16_t& i, int16_t& j, const etat_jeu& jeu) {
    if (jeu.cavalier) {
        i = -1;
        j = -2;
    } else {
        i = -1;
        j = -1;
    }
}

bool dep(int16_t& i, int16_t& j, const etat_jeu& jeu) {
    if (!jeu.cavalier) {
        ++i;
        if (i == 2) {
            i = -1;
            ++j;
            return j == 2;
        }
        return false;
    }
    if (i < 0) {
        i = static_cast<int16_t>(-i);
        return false;
    }
    j = static_cast<int16_t>(-j);
    i = static_cast<int16_t>(-i);
    if (j < -1) {
        i = j;
        j = -1;
        return false;
    }
    return j == -1;
}

std::span<const type_pos> deplacements(bool cavalier) {
    if (cavalier) return ordre_cavalier;
    return ordre_roi;
}

bool a_portee(int16_t X, int16_t Y, const type_pos& pos, int16_t n, const etat_jeu& jeu) {
    const int dx = X - pos.X;
    const int dy = Y - pos.Y;
    if (!jeu.cavalier) return std::abs(dx) <= n && std::abs(dy) <= n;

    bool resultat = false;
    int16_t i = 0, j = 0;
    init_dep(i, j, jeu);
    if (n == 1) {
        do {
            if (dx == i && dy == j) resultat = true;
        } while (!dep(i, j, jeu));
        return resultat;
    }
    do {
        int16_t i2 = 0, j2 = 0;
        init_dep(i2, j2, jeu);
        do {
            if (dx == i + i2 && dy == j + j2) resultat = true;
        } while (!dep(i2, j2, jeu));
    } while (!dep(i, j, jeu));
    return resultat;
}

bool pion_bloque(const type_pos& pos, const type_tableau& tableau, const etat_jeu& jeu) {
    bool bloque = true;
    for (const type_pos& d : deplacements(jeu.cavalier))
        if (tableau[pos.X + d.X][pos.Y + d.Y]) bloque = false;
    return bloque;
}

bool dep_valide(const type_pos& case_visee, const type_pos& pos, const type_tableau& tableau,
                const etat_jeu& jeu) {
    const bool libre = tableau[case_visee.X][case_visee.Y];
    const bool un_coup = a_portee(case_visee.X, case_visee.Y, pos, 1, jeu);
    return libre && un_coup;
}
