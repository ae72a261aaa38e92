// The three changes a turn makes to the board: a pawn placed, a pawn moved
// and a wall placed, each written here once for the human turn and the
// computer turn alike. Each writes the board, the pictures, the counters,
// the phase and the prompt in the order a player sees them.

#include "game_window/form1.h"

void Form1::pose_pion(type_pos c) {
    const int16_t joueur = etat.joueur_courant;
    etat.pion[joueur].pos = c;
    place_sur_la_case(*dessinpion[joueur], c);
    dessinpion[joueur]->show();
    etat.tableau[c.X][c.Y] = false;
    etat.sur_le_plateau[joueur] = true;
    // Both pawns are placed once the turn is back to Joueur 1; after a game
    // over the phase and the prompt are left to the result.
    if (!change_joueur(etat.joueur_courant) && etat.joueur_courant == 0) {
        etat.phase = phase_deplacement;
        montre_invite(3, 2100);  // "Déplacez votre pion"
    }
    affiche_tableau();
}

void Form1::deplace_pion(type_pos c) {
    const int16_t joueur = etat.joueur_courant;
    type_pos& pos = etat.pion[joueur].pos;
    etat.tableau[pos.X][pos.Y] = true;
    dessinpion[joueur]->hide();
    pos = c;
    place_sur_la_case(*dessinpion[joueur], c);
    dessinpion[joueur]->show();
    etat.tableau[c.X][c.Y] = false;
    etat.phase = phase_pose_mur;
    affiche_tableau();
    montre_invite(1, 2115);  // "Placez un mur"
    Image1[3]->prend_image_de(*Image1[2]);
}

void Form1::pose_mur(type_pos c) {
    ++etat.nb_mur;
    controle_image& m = *mur[etat.nb_mur];
    m.hide();
    place_sur_la_case(m, c);
    m.show();
    etat.tableau[c.X][c.Y] = false;
    etat.phase = phase_deplacement;
    montre_invite(3, 2100);  // "Déplacez votre pion"
    change_joueur(etat.joueur_courant);
}
