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
    // A click that arrives while a turn is in progress (a computer turn
    // yielding to the event loop) would act for the computer: it is dropped.
    if (tour_en_cours()) return;
    const type_pos c = etat.case_souris;
    if (c.X < 0 || c.Y < 0) return;
    dans_le_cycle([this, c] {
        sspanel5->hide();
        sspanel3->show();
        const type_tableau& t = etat.tableau;
        switch (etat.phase) {
        case phase_pose_pion:
            if (t[c.X][c.Y]) pose_pion(c);
            break;
        case phase_deplacement:
            if (!dep_valide(c, etat.pion[etat.joueur_courant].pos, t, etat.regles())) break;
            deplace_pion(c);
            for (forme* m : cible2) m->hide();
            aidepion->hide();
            break;
        case phase_pose_mur:
            if (t[c.X][c.Y]) pose_mur(c);
            break;
        default: break;
        }
        while (etat.pion[etat.joueur_courant].niveau > 0 && !etat.fin_partie)
            ordi(etat.phase == phase_pose_pion ? 0 : 1);
    });
}
