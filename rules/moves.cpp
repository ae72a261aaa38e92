/*
 * Enumerates pawn moves for the king or the knight in one fixed order, both through the stepping
 * pair init_dep/dep and through constant offset tables. The reach and blocked tests are built on
 * these. a_portee tests king reach by distance on each axis, and knight reach by trying every
 * single offset or every sum of two offsets.
 */
#include "rules/moves.h"

#include <array>
#include <cstdlib>

namespace {

// The king's order laid out as the squares around the pawn.
// clang-format off
constexpr std::array<type_pos, 9> ordre_roi{{
    {-1, -1}, {0, -1}, {1, -1},
    {-1, 0},  {0, 0},  {1, 0},
    {-1, 1},  {0, 1},  {1, 1},
}};

// Listed in the order dep produces from (-1, -2): first it negates i, then both signs, and finally
// it swaps to the (±2, ±1) half.
constexpr std::array<type_pos, 8> ordre_cavalier{{
    {-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1},
}};
// clang-format on

}  // namespace

void init_dep(int16_t& i, int16_t& j, const type_regles& regles) {
    if (regles.cavalier) {
        i = -1;
        j = -2;
    } else {
        i = -1;
        j = -1;
    }
}

// Knight trace from (-1, -2): (1, -2), (-1, 2), (1, 2), (-2, -1), (2, -1), (-2, 1), (2, 1), and
// the next step returns true. For the king, i runs from -1 to 1 in each row, and the step after
// (1, 1) makes j reach 2 and returns true.
bool dep(int16_t& i, int16_t& j, const type_regles& regles) {
    if (!regles.cavalier) {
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

bool a_portee(int16_t X, int16_t Y, const type_pos& pos, int16_t n, const type_regles& regles) {
    const int dx = X - pos.X;
    const int dy = Y - pos.Y;
    // For the king, n moves reach exactly the square of side 2n+1 around pos, with (0, 0)
    // included, so no enumeration is needed.
    if (!regles.cavalier) return std::abs(dx) <= n && std::abs(dy) <= n;

    bool resultat = false;
    int16_t i = 0, j = 0;
    init_dep(i, j, regles);
    if (n == 1) {
        do {
            if (dx == i && dy == j) resultat = true;
        } while (!dep(i, j, regles));
        return resultat;
    }
    do {
        int16_t i2 = 0, j2 = 0;
        init_dep(i2, j2, regles);
        // With n = 2 the knight can come back to pos itself, because (1, 2) + (-1, -2) sums to
        // zero.
        do {
            if (dx == i + i2 && dy == j + j2) resultat = true;
        } while (!dep(i2, j2, regles));
    } while (!dep(i, j, regles));
    return resultat;
}

bool pion_bloque(const type_pos& pos, const type_tableau& tableau, const type_regles& regles) {
    bool bloque = true;
    for (const type_pos& d : deplacements(regles.cavalier))
        if (tableau[pos.X + d.X][pos.Y + d.Y]) bloque = false;
    return bloque;
}

bool dep_valide(const type_pos& case_visee, const type_pos& pos, const type_tableau& tableau,
                const type_regles& regles) {
    const bool libre = tableau[case_visee.X][case_visee.Y];
    const bool un_coup = a_portee(case_visee.X, case_visee.Y, pos, 1, regles);
    return libre && un_coup;
}
