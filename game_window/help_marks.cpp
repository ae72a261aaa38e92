// The help marks on the board: the squares the pawn to move can reach, the
// square the computer would choose in the player's place, and the pictures
// of the two help check boxes.

#include "computer_player/move_decision.h"
#include "game_window/form1.h"
#include "rules/moves.h"

void Form1::affiche_aide_dep(const type_pos& pos) {
    // Marks are taken in order; those not needed keep their place.
    std::size_t k = 0;
    for (const type_pos& d : deplacements(etat.cavalier)) {
        const type_pos c{static_cast<int16_t>(pos.X + d.X), static_cast<int16_t>(pos.Y + d.Y)};
        if (!etat.tableau[c.X][c.Y] || k == cible2.size()) continue;
        place_sur_la_case(*cible2[k], c);
        cible2[k]->show();
        ++k;
    }
}

void Form1::affiche_aide_choix() {
    type_pion& conseil = etat.pion[pion_conseil];
    conseil.pos = etat.pion[etat.joueur_courant].pos;
    dep_ordi(conseil.pos, etat.pion[etat.adversaire()].pos, etat.case_mur,
             etat.maxtaille_joueur[etat.joueur_courant], conseil.niveau, etat.tableau,
             etat.regles(), *hasard);
    place_sur_la_case(*aidepion, conseil.pos);
    aidepion->show();
}

void Form1::aff_petit_mur() {
    for (int i = 0; i < 2; ++i)
        BoutonAide[i]->prend_image_de(etat.etat_aide[i] ? *MurPlein : *MurVide);
}
