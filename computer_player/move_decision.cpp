/*
 * The computer's move first tries to hem in an opponent left with one or two exits near it
 * (dep_blockage). At levels 2 and 3, with the opponent close, it may then aim at a destination
 * both pawns rank highly (dep_case_commune). Every other case falls back to choix_dep_niveau. Each
 * step moves pos in place and either returns or hands on to the next.
 */
#include "computer_player/move_decision.h"

#include "computer_player/evaluation.h"
#include "computer_player/look_ahead.h"
#include "computer_player/ranking.h"
#include "rules/moves.h"

void dep_ordi(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
              int16_t niveau, type_tableau& tableau, const type_regles& regles,
              generateur& hasard) {
    // With king moves the offsets include (0, 0), whose cell is the opponent's own blocked square,
    // so this counts the opponent's exits.
    const int16_t libres_adv = compte_case_dep(pos_adv.X, pos_adv.Y, tableau, regles);
    const bool a1 = a_portee(pos.X, pos.Y, pos_adv, 1, regles);
    const bool a2 = a_portee(pos.X, pos.Y, pos_adv, 2, regles);
    if ((libres_adv == 1 && a1) || (libres_adv == 2 && a2 && !a1)) {
        // dep_blockage returns false when it has moved pos. On true, pos is unchanged and the
        // ordinary choice runs.
        if (!dep_blockage(pos, pos_adv, tableau, regles)) return;
    }
    dep_proche(pos, pos_adv, case_mur, maxtaille, niveau, tableau, regles, hasard);
}

bool dep_blockage(type_pos& pos, const type_pos& pos_adv, const type_tableau& tableau,
                  const type_regles& regles) {
    // Takes the first destination in move order that is free, a_portee of the opponent at 1, and
    // still has at least two free destinations of its own.
    for (const type_pos& d : deplacements(regles.cavalier)) {
        const type_pos q{static_cast<int16_t>(pos.X + d.X), static_cast<int16_t>(pos.Y + d.Y)};
        // Only a free candidate is counted: a frame cell's destinations may
        // lie outside the board.
        if (tableau[q.X][q.Y] && a_portee(q.X, q.Y, pos_adv, 1, regles) &&
            compte_case_dep(q.X, q.Y, tableau, regles) >= 2) {
            pos = q;
            return false;
        }
    }
    return true;
}

void dep_proche(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
                int16_t niveau, type_tableau& tableau, const type_regles& regles,
                generateur& hasard) {
    // Only levels 2 and 3, and only with the opponent a_portee at 2, go on to compare both pawns'
    // rankings.
    if ((niveau != 2 && niveau != 3) || !a_portee(pos.X, pos.Y, pos_adv, 2, regles)) {
        choix_dep_niveau(pos, pos_adv, case_mur, maxtaille, niveau, tableau, regles, hasard);
        return;
    }
    type_tableau_dep valeurs;
    type_tableau_dep valeurs_adv;
    calcul_tab_dep(pos.X, pos.Y, valeurs, maxtaille, tableau, regles);
    calcul_tab_dep(pos_adv.X, pos_adv.Y, valeurs_adv, maxtaille, tableau, regles);
    type_classe classe;
    type_classe classe_adv;
    classe_dep(classe, valeurs, regles);
    classe_dep(classe_adv, valeurs_adv, regles);

    // A clear best move is played as usual: the second value is 0, or the best is at least twice
    // the second, such as 40 against 20.
    if (classe[2].valeur == 0.0f || classe[1].valeur / classe[2].valeur >= 2.0f) {
        choix_dep_niveau(pos, pos_adv, case_mur, maxtaille, niveau, tableau, regles, hasard);
        return;
    }
    dep_case_commune(pos, case_mur, pos_adv, classe, classe_adv, maxtaille, niveau, tableau, regles,
                     hasard);
}

void dep_case_commune(type_pos& pos, type_pos& case_mur, const type_pos& pos_adv,
                      const type_classe& classe, const type_classe& classe_adv, int16_t maxtaille,
                      int16_t niveau, type_tableau& tableau, const type_regles& regles,
                      generateur& hasard) {
    float somme_rangs[9];
    for (int k = 1; k <= 8; ++k) {
        // 1E+34 marks a move whose destination is blocked or matches none of the opponent's eight
        // ranked destinations. The search below starts at 9.9E+31, so such a move is never chosen.
        somme_rangs[k] = 1E+34f;
        const int x = pos.X + classe[k].i;
        const int y = pos.Y + classe[k].j;
        for (int m = 1; m <= 8; ++m)
            if (tableau[x][y] && x == pos_adv.X + classe_adv[m].i &&
                y == pos_adv.Y + classe_adv[m].j)
                somme_rangs[k] = static_cast<float>(k + m);
    }

    float meilleur = 9.9E+31f;
    int k_meilleur = 1;
    // The smallest rank sum wins, the first k on ties. For example, k = 2 with m = 1 (sum 3) beats
    // k = 1 with m = 3 (sum 4).
    for (int k = 1; k <= 8; ++k)
        if (somme_rangs[k] < meilleur) {
            meilleur = somme_rangs[k];
            k_meilleur = k;
        }

    // No common square, or one whose value is too far below the best: the
    // divisor is the value of a free square, at least 1.
    if (meilleur >= 1E+30f || classe[1].valeur / classe[k_meilleur].valeur >= 1.2f) {
        choix_dep_niveau(pos, pos_adv, case_mur, maxtaille, niveau, tableau, regles, hasard);
        return;
    }
    // case_mur is left as it was on this path.
    pos.X = static_cast<int16_t>(pos.X + classe[k_meilleur].i);
    pos.Y = static_cast<int16_t>(pos.Y + classe[k_meilleur].j);
}
