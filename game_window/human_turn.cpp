// A human turn with the mouse: the square under the pointer, and a click on
// it that places the pawn, moves it or places a wall, as the phase asks;
// then the computer players' turns that follow.

#include <cmath>

#include "game_window/form1.h"
#include "rules/moves.h"

void Form1::souris_deplacee(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, float x,
                            float y) {
    // The buttons held: 1 left, 2 right, 4 middle, added up, as Qt numbers them.
    Form_MouseMove(static_cast<int16_t>(boutons.toInt() & 7), code_touches(touches), x, y);
}

void Form1::clic_surface() { Form_Click(); }

void Form1::Form_MouseMove(int16_t, int16_t, float X, float Y) {
    // The bounds are whole numbers, exact in single precision.
    const float x0 = etat.x_grille;
    const float y0 = etat.y_grille;
    const float pas = etat.taille_case;
    const float x1 = static_cast<float>(etat.x_grille + etat.largeur * etat.taille_case);
    const float y1 = static_cast<float>(etat.y_grille + etat.hauteur * etat.taille_case);
    const bool dans_la_grille = X >= x0 && X < x1 && Y >= y0 && Y < y1;
    if (dans_la_grille) {
        etat.case_souris.X = static_cast<int16_t>(std::floor((X - x0) / pas) + premiere_case);
        etat.case_souris.Y = static_cast<int16_t>(std::floor((Y - y0) / pas) + premiere_case);
    } else {
        etat.case_souris = {-1, -1};
    }
}

void Form1::Form_Click() {
    // A click that arrives while a computer turn yields to the event loop
    // would act for the computer: it is dropped.
    if (ordi_en_cours_) return;
    const type_pos c = etat.case_souris;
    if (c.X < 0 || c.Y < 0) return;
    dans_le_cycle([this, c] {
        sspanel5->hide();
        sspanel3->show();
        type_tableau& t = etat.tableau;
        type_pion& pion = etat.pion[etat.joueur_courant];
        const int16_t joueur = etat.joueur_courant;
        switch (etat.phase) {
        case phase_pose_pion:
            if (!t[c.X][c.Y]) break;
            pion.pos = c;
            place_sur_la_case(*dessinpion[joueur], c);
            dessinpion[joueur]->show();
            t[c.X][c.Y] = false;
            if (!change_joueur(etat.joueur_courant) && etat.joueur_courant == 0) {
                etat.phase = phase_deplacement;
                montre_invite(3, 2100);  // "Déplacez votre pion"
            }
            affiche_tableau();
            break;
        case phase_deplacement:
            if (!dep_valide(c, pion.pos, t, etat.regles())) break;
            t[pion.pos.X][pion.pos.Y] = true;
            dessinpion[joueur]->hide();
            pion.pos = c;
            place_sur_la_case(*dessinpion[joueur], c);
            dessinpion[joueur]->show();
            t[c.X][c.Y] = false;
            etat.phase = phase_pose_mur;
            affiche_tableau();
            montre_invite(1, 2115);  // "Placez un mur"
            Image1[3]->prend_image_de(*Image1[2]);
            for (forme* m : cible2) m->hide();
            aidepion->hide();
            break;
        case phase_pose_mur: {
            if (!t[c.X][c.Y]) break;
            ++etat.nb_mur;
            controle_image& m = *mur[etat.nb_mur];
            m.hide();
            place_sur_la_case(m, c);
            m.show();
            t[c.X][c.Y] = false;
            etat.phase = phase_deplacement;
            montre_invite(3, 2100);
            change_joueur(etat.joueur_courant);
            break;
        }
        default: break;
        }
        while (etat.pion[etat.joueur_courant].niveau > 0 && !etat.fin_partie)
            ordi(etat.phase == phase_pose_pion ? 0 : 1);
    });
}
