// A computer player's action: its pawn placed at the start of a game, or a
// normal turn, a move then a wall. The window is repainted while the computer
// thinks; the game panel's picture buttons stay disabled throughout.

#include "computer_player/move_decision.h"
#include "computer_player/starting_square.h"
#include "computer_player/wall_choice.h"
#include "game_window/form1.h"

void Form1::active_boutons(bool actifs) {
    Picture6[0]->setEnabled(actifs);
    Picture5[0]->setEnabled(actifs);
}

void Form1::ordi(int16_t genre) {
    active_boutons(false);
    type_tableau& t = etat.tableau;
    const int16_t joueur = etat.joueur_courant;
    const int16_t adversaire = etat.adversaire();
    const type_pos& pos_adv = etat.pion[adversaire].pos;
    if (genre == 1) {
        services.cede_la_main();
        type_pos arrivee = etat.pion[joueur].pos;
        dep_ordi(arrivee, pos_adv, etat.case_mur, etat.maxtaille_joueur[joueur],
                 etat.pion[joueur].niveau, t, etat.regles(), *hasard);
        deplace_pion(arrivee);
        services.cede_la_main();

        // The wall goes where the opponent is predicted to move, at the
        // opponent's own depth.
        etat.case_mur = pos_adv;
        float valeur_mur = 0.0f;
        place_casenoir(etat.case_mur, etat.pion[joueur].pos, pos_adv, valeur_mur,
                       etat.maxtaille_joueur[adversaire], t, etat.regles(), *hasard);
        pose_mur(etat.case_mur);
    } else if (genre == 0) {
        services.cede_la_main();
        type_pos depart = etat.pion[joueur].pos;
        place_pion_ordi(depart, etat.maxtaille_joueur[joueur], t, etat.regles(), *hasard);
        pose_pion(depart);
    }
    // A new game accepted in the turn change starts once the cycle's
    // outermost step has it; the buttons stay disabled until it has.
    if (rejouer_demande_)
        doit_apres_la_nouvelle_partie([this] { active_boutons(true); });
    else
        active_boutons(true);
}
