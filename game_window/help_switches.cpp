// The help switches of the help panel: move help and decision help for the
// player to move, each a check box with its title, and the "Retour" hotspot
// that brings the game panel back.

#include "game_window/form1.h"

void Form1::BoutonAide_MouseDown(int16_t index, int16_t, int16_t, float, float) {
    bool& allume = etat.etat_aide[index];
    if (allume) {
        // Turning help off needs no pawn on the board.
        BoutonAide[index]->prend_image_de(*MurVide);
        allume = false;
        if (index == 0) {
            for (forme* m : cible2) m->hide();
        } else {
            aidepion->hide();
        }
        return;
    }
    // Help is for a game whose two pawns are both on the board.
    if (dessinpion[0]->isHidden() || dessinpion[1]->isHidden()) return;
    BoutonAide[index]->prend_image_de(*MurPlein);
    allume = true;
    if (index == 0) {
        affiche_aide_dep(etat.pion[etat.joueur_courant].pos);
    } else {
        affiche_aide_choix();
    }
}

// The title beside a check box acts as a press on the box.
void Form1::Label5_Click(int16_t index) { BoutonAide_MouseDown(index, 0, 0, 0, 0); }

void Form1::Command4_Click() {
    sspanel3->show();
    sspanel5->hide();
}
