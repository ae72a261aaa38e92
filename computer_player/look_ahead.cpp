/*
 * Level 3's move choice tries each near-best ranked move on the board, predicts the opponent's
 * wall reply from there with place_casenoir, and keeps the move whose own value plus reply value
 * is largest. choix_dep_niveau values the moves with calcul_tab_dep and hands them either to this
 * look-ahead or to choix_dep2. note_candidat changes two cells of tableau for each trial and puts
 * them back before returning.
 */
#include "computer_player/look_ahead.h"

#include "computer_player/best_move.h"
#include "computer_player/evaluation.h"
#include "computer_player/ranking.h"
#include "computer_player/wall_choice.h"

namespace {

// The opponent's reply to the k-th move of classe: made on the board, the
// reply predicted, then the two cells put back.
void note_candidat(int k, type_pos& mur, float& valeur, const type_pos& pos,
                   const type_pos& pos_adv, const type_classe& classe, int16_t profondeur,
                   type_tableau& tableau, const type_regles& regles, generateur& hasard) {
    const type_pos arrivee{static_cast<int16_t>(pos.X + classe[k].i),
                           static_cast<int16_t>(pos.Y + classe[k].j)};
    // Both cells are saved, not reset to fixed values, so the board comes back exactly as it was
    // whatever they held.
    const bool avant_arrivee = tableau[arrivee.X][arrivee.Y];
    const bool avant_depart = tableau[pos.X][pos.Y];
    tableau[arrivee.X][arrivee.Y] = false;
    tableau[pos.X][pos.Y] = true;

    // mur is seeded with the opponent's square. place_casenoir then writes the predicted wall
    // square into it and the reply's value into valeur.
    mur = pos_adv;
    place_casenoir(mur, arrivee, pos_adv, valeur, profondeur, tableau, regles, hasard);

    tableau[arrivee.X][arrivee.Y] = avant_arrivee;
    tableau[pos.X][pos.Y] = avant_depart;
}

}  // namespace

void choix_dep_niveau(type_pos& pos, const type_pos& pos_adv, type_pos& case_mur, int16_t maxtaille,
                      int16_t niveau, type_tableau& tableau, const type_regles& regles,
                      generateur& hasard) {
    type_tableau_dep valeurs;
    calcul_tab_dep(pos.X, pos.Y, valeurs, maxtaille, tableau, regles);
    if (niveau == 3) {
        type_classe classe;
        classe_dep(classe, valeurs, regles);
        choix_dep_anticipe(pos, case_mur, pos_adv, classe, tableau, regles, hasard);
    } else {
        choix_dep2(pos.X, pos.Y, valeurs, regles, hasard);
    }
}

void choix_dep_anticipe(type_pos& pos, type_pos& case_mur, const type_pos& pos_adv,
                        const type_classe& classe, type_tableau& tableau, const type_regles& regles,
                        generateur& hasard) {
    const int16_t profondeur = regles.maxtaille_joueur[regles.joueur_courant];

    // Candidate 1, the best-ranked move, is always scored and stays the choice unless a later one
    // beats it.
    int meilleur = 1;
    type_pos meilleur_mur;
    float meilleure_reponse = 0.0f;
    note_candidat(1, meilleur_mur, meilleure_reponse, pos, pos_adv, classe, profondeur, tableau,
                  regles, hasard);

    // Stops at the first candidate of value 0 or less, which also keeps the division defined. It
    // also stops when the best value is 1.5 or more times the candidate's, or at k = 8, so at most
    // candidates 2 to 7 are tried.
    for (int k = 2;; ++k) {
        if (classe[k].valeur <= 0.0f) break;
        const float rapport = classe[1].valeur / classe[k].valeur;
        if (rapport >= 1.5f) break;
        if (k == 8) break;

        type_pos mur;
        float reponse = 0.0f;
        note_candidat(k, mur, reponse, pos, pos_adv, classe, profondeur, tableau, regles, hasard);
        const float perte = classe[meilleur].valeur - classe[k].valeur;
        const float gain = reponse - meilleure_reponse;
        // perte < gain means own value plus reply exceeds the current choice's. With a best of 30
        // and reply 10, a candidate of 25 with reply 20 has perte 5 < gain 10 and wins.
        if (perte < gain && meilleure_reponse < reponse) {
            meilleur = k;
            meilleur_mur = mur;
            meilleure_reponse = reponse;
        }
    }

    pos.X = static_cast<int16_t>(pos.X + classe[meilleur].i);
    pos.Y = static_cast<int16_t>(pos.Y + classe[meilleur].j);
    case_mur = meilleur_mur;
}
