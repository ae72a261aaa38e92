/*
 * Predicts where the pawn on pos moves, to put the wall there. A pawn with no free destination
 * gets a random free square and the blocked value. Otherwise its move values at depth maxtaille
 * are computed, and choix_casenoir picks among them.
 */
#include "computer_player/wall_choice.h"

#include "computer_player/best_move.h"
#include "computer_player/evaluation.h"
#include "computer_player/move_values.h"
#include "rules/board.h"

void place_casenoir(type_pos& dest, const type_pos& evite, const type_pos& pos, float& valeur_dest,
                    const int16_t& maxtaille, type_tableau& tableau, const type_regles& regles,
                    generateur& hasard) {
    if (compte_case_dep(pos.X, pos.Y, tableau, regles) == 0) {
        case_hasard(dest, tableau, regles, hasard);
        valeur_dest = valeur_pion_bloque;
        return;
    }
    type_tableau_dep valeurs;
    calcul_tab_dep(pos.X, pos.Y, valeurs, maxtaille, tableau, regles);
    choix_casenoir(dest, evite, valeur_dest, valeurs, regles, hasard);
}
