#include "computer_player/best_move.h"

#include <array>
#include <cmath>

#include "computer_player/draw_index.h"
#include "rules/moves.h"

namespace {

constexpr type_pos sur_place{0, 0};

}  // namespace

void choix_dep2(int16_t& X, int16_t& Y, const type_tableau_dep& tableau_dep,
                const type_regles& regles, generateur& hasard) {
    type_pos choix = sur_place;
    for (const type_pos& d : deplacements(regles.cavalier)) {
        if (d == sur_place) continue;
        if (tableau_dep(d) > tableau_dep(choix)) {
            choix = d;
        } else if (tableau_dep(d) == tableau_dep(choix)) {
            // 2r is exact; it rounds to 1 when 0.25 < r < 0.75.
            if (std::nearbyint(2.0f * hasard.tire()) == 1.0f) choix = d;
        }
    }
    X = static_cast<int16_t>(X + choix.X);
    Y = static_cast<int16_t>(Y + choix.Y);
}

void choix_casenoir(type_pos& pos, const type_pos& evite, float& valeur_dest,
                    const type_tableau_dep& tableau_dep, const type_regles& regles,
                    generateur& hasard) {
    // Lists numbered from 1. A pawn with a free destination ties at most its
    // eight moves; one without would tie the seed (0, 0) with all of them,
    // which the extra entry keeps inside the array.
    std::array<type_pos, 10> egaux{};
    int n = 1;
    egaux[1] = sur_place;
    for (const type_pos& d : deplacements(regles.cavalier)) {
        if (d == sur_place) continue;
        const float dernier = tableau_dep(egaux[n]);
        if (tableau_dep(d) > dernier) {
            n = 1;
            egaux[1] = d;
        } else if (tableau_dep(d) == dernier) {
            egaux[++n] = d;
        }
    }

    type_pos choix = egaux[1];
    if (n > 1) {
        std::array<type_pos, 10> gardes{};
        int m = 0;
        for (int k = 1; k <= n; ++k) {
            const type_pos& d = egaux[k];
            if (!a_portee(static_cast<int16_t>(pos.X + d.X), static_cast<int16_t>(pos.Y + d.Y),
                          evite, 1, regles))
                gardes[++m] = d;
        }
        const float r = hasard.tire();
        choix = m >= 1 ? gardes[numero_tire(r, m)] : egaux[numero_tire(r, n)];
    }
    pos.X = static_cast<int16_t>(pos.X + choix.X);
    pos.Y = static_cast<int16_t>(pos.Y + choix.Y);
    valeur_dest = tableau_dep(choix);
}
