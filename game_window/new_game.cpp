// A new game: the board cleared, provisional squares for both pawns, the
// first turn to Joueur 1, the grid and the game panel shown, each player's
// search depth, then the computer players' placements and turns until a
// human is to act or the game is over.

#include <cassert>
#include <cmath>

#include "computer_player/evaluation.h"
#include "game_window/form1.h"
#include "rules/board.h"

namespace {

// The search depth of a player from their level. Level 4 plays as level 1
// but searches at depth 4, in every game started with it.
void fixe_profondeur(const type_pion& p, int16_t& profondeur, const etat_jeu& e) {
    switch (p.niveau) {
    case 0:
    case 1: profondeur = 0; break;
    case 2:
        profondeur = static_cast<int16_t>(
            std::floor(static_cast<float>(calcul_maxtaille(e.largeur, e.hauteur)) / 2.0f));
        break;
    case 3: profondeur = calcul_maxtaille(e.largeur, e.hauteur); break;
    case 4: profondeur = 4; break;
    default: break;
    }
}

}  // namespace

void Form1::debut_jeu() {
    for (controle_image* m : mur) m->hide();
    for (controle_image* p : dessinpion) p->hide();
    aidepion->hide();

    etat.phase = phase_pose_pion;
    etat.joueur_courant = 1;
    etat.fin_partie = false;
    init_tableau(etat.tableau, etat.regles());
    case_hasard(etat.pion[0].pos, etat.tableau, etat.regles(), *hasard);
    case_hasard(etat.pion[1].pos, etat.tableau, etat.regles(), *hasard);
    etat.sur_le_plateau = {false, false};
    // Neither pawn stands on the board yet, so this first turn change only
    // hands the turn to Joueur 1: it cannot end the game.
    [[maybe_unused]] const bool fin = change_joueur(etat.joueur_courant);
    assert(!fin);

    etat.nb_mur = 0;
    for (controle_image* m : mur) m->prend_image_de(*Image1[2]);
    Picture4[0]->prend_image_de(etat.cavalier ? *Picture4[2] : *Picture4[1]);
    efface_option();
    affiche_grille();
    affiche_panneau();
    for (int i = 0; i < 2; ++i) fixe_profondeur(etat.pion[i], etat.maxtaille_joueur[i], etat);
    montre_invite(2, 2115);  // "Placez votre pion"

    auto ordi_a_jouer = [this] { return etat.pion[etat.joueur_courant].niveau > 0; };
    // Placements: a computer Joueur 1, then a computer Joueur 2 once the turn
    // comes back. The loop also stops on a game over, which a placement can
    // bring when the other pawn's provisional square has no move.
    bool placement = true;
    while (ordi_a_jouer() && placement && !etat.fin_partie) {
        ordi(0);
        if (etat.joueur_courant == 0) placement = false;
    }
    while (ordi_a_jouer() && !etat.fin_partie) ordi(1);
}
