// The turn change: the end test after every placement and every wall, the
// result in the game panel and the question that follows it, or the next
// player shown with their own help switches.

#include <cassert>
#include <cstdlib>

#include "game_window/form1.h"
#include "rules/moves.h"

namespace {

// Result codes of the end test.
constexpr int16_t match_nul = -1;
constexpr int16_t partie_continue = 10;

}  // namespace

int16_t Form1::test_fin_partie(const type_pos& pos0, const type_pos& pos1,
                               const type_tableau& tableau) {
    // A pawn counts only once it stands on the board: a provisional square
    // drawn at the start decides nothing.
    const bool bloque[2] = {etat.sur_le_plateau[0] && pion_bloque(pos0, tableau, etat.regles()),
                            etat.sur_le_plateau[1] && pion_bloque(pos1, tableau, etat.regles())};
    if (bloque[0] && bloque[1]) {
        montre_invite(4, 2100, 505);  // "Match nul !"
        return match_nul;
    }
    int16_t resultat = partie_continue;
    for (int16_t i = 0; i < 2; ++i) {
        if (!bloque[i]) continue;
        montre_invite(5, 2115, 505);  // "Gagné !"
        resultat = i;                 // the player who lost
    }
    return resultat;
}

bool Form1::change_joueur(int16_t& joueur) {
    const int16_t resultat = test_fin_partie(etat.pion[0].pos, etat.pion[1].pos, etat.tableau);
    const bool fin = resultat != partie_continue;
    if (resultat >= 0) {
        if (fin) {
            joueur = resultat;
            etat.fin_partie = true;
        }
        // The switches go into the record of the player whose turn ends (on a
        // win, of the player who lost); then the other player, or the winner,
        // is shown with their own switches.
        etat.pion[joueur].aide_dep = vers_entier(etat.etat_aide[0]);
        etat.pion[joueur].aide_dec = vers_entier(etat.etat_aide[1]);
        joueur = static_cast<int16_t>(std::abs(joueur - 1));
        Label7->setText(text1[joueur]->text());
        Image1[3]->prend_image_de(*Image1[joueur]);
        aff_joueur[0]->prend_image_de(*aff_joueur[joueur + 1]);
        etat.etat_aide[0] = vers_booleen(etat.pion[joueur].aide_dep);
        etat.etat_aide[1] = vers_booleen(etat.pion[joueur].aide_dec);
        if (!fin && etat.phase == phase_deplacement) {
            if (etat.etat_aide[0]) affiche_aide_dep(etat.pion[joueur].pos);
            if (etat.etat_aide[1]) affiche_aide_choix();
        }
    } else {
        Label7->setText(QString());
        Image1[3]->prend_image_de(*Image1[2]);
        etat.fin_partie = true;
    }
    if (fin) {
        if (services.question_oui_non(this, QStringLiteral("Voulez-vous rejouer?"))) {
            // Every turn change runs inside the game cycle, whose outermost
            // step starts the new game as soon as this call and its callers
            // have returned, then repaints the check boxes as this call
            // would have done after it.
            assert(tour_en_cours());
            rejouer_demande_ = true;
            doit_apres_la_nouvelle_partie([this] { aff_petit_mur(); });
            return true;
        } else {
            efface_panneau();
            affiche_option();
        }
    }
    aff_petit_mur();
    return fin;
}
