// A computer player's action: its pawn placed at the start of a game, or a
// normal turn, a move then a wall. The window is repainted while the computer
// thinks; the game panel's picture buttons stay disabled throughout.

#include <utility>

#include "computer_player/move_decision.h"
#include "computer_player/starting_square.h"
#include "computer_player/wall_choice.h"
#include "game_window/form1.h"

void Form1::active_boutons(bool actifs) {
    Picture6[0]->setEnabled(actifs);
    Picture5[0]->setEnabled(actifs);
}

void Form1::ordi(int16_t genre) {
    const bool deja_en_cours = std::exchange(ordi_en_cours_, true);
    active_boutons(false);
    type_tableau& t = etat.tableau;
    const int16_t joueur = etat.joueur_courant;
    const int16_t adversaire = etat.adversaire();
    type_pion& pion = etat.pion[joueur];
    const type_pos& pos_adv = etat.pion[adversaire].pos;
    if (genre == 1) {
        services.cede_la_main();
        const type_pos ancienne = pion.pos;
        dep_ordi(pion.pos, pos_adv, etat.case_mur, etat.maxtaille_joueur[joueur], pion.niveau, t,
                 etat.regles(), *hasard);
        t[ancienne.X][ancienne.Y] = true;
        dessinpion[joueur]->hide();
        place_sur_la_case(*dessinpion[joueur], pion.pos);
        dessinpion[joueur]->show();
        t[pion.pos.X][pion.pos.Y] = false;
        etat.phase = phase_pose_mur;
        affiche_tableau();
        montre_invite(1, 2115);  // "Placez un mur"
        Image1[3]->prend_image_de(*Image1[2]);
        services.cede_la_main();

        // The wall goes where the opponent is predicted to move, at the
        // opponent's own depth.
        etat.case_mur = pos_adv;
        float valeur_mur = 0.0f;
        place_casenoir(etat.case_mur, pion.pos, pos_adv, valeur_mur,
                       etat.maxtaille_joueur[adversaire], t, etat.regles(), *hasard);
        ++etat.nb_mur;
        controle_image& m = *mur[etat.nb_mur];
        m.hide();
        place_sur_la_case(m, etat.case_mur);
        m.show();
        t[etat.case_mur.X][etat.case_mur.Y] = false;
        etat.phase = phase_deplacement;
        montre_invite(3, 2100);  // "Déplacez votre pion"
        change_joueur(etat.joueur_courant);
    } else if (genre == 0) {
        services.cede_la_main();
        place_pion_ordi(pion.pos, etat.maxtaille_joueur[joueur], t, etat.regles(), *hasard);
        place_sur_la_case(*dessinpion[joueur], pion.pos);
        dessinpion[joueur]->show();
        t[pion.pos.X][pion.pos.Y] = false;
        const bool fin = change_joueur(etat.joueur_courant);
        // Both pawns are placed once the turn is back to Joueur 1; after a
        // game over the phase and prompt are left to the result.
        if (!fin && etat.joueur_courant == 0) {
            etat.phase = phase_deplacement;
            montre_invite(3, 2100);
        }
        affiche_tableau();
    }
    ordi_en_cours_ = deja_en_cours;
    // A new game accepted in the turn change starts once this call has
    // returned; the buttons stay disabled until it has.
    if (rejouer_demande_)
        boutons_dus_ = true;
    else
        active_boutons(true);
}
