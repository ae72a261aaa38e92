// The board: grid lines and numbers, the game panel beside it, and the rule
// that puts a picture on a square.

#include "game_window/form1.h"
#include "toolkit/container.h"
#include "toolkit/number_text.h"

QPoint position_sur_la_case(const etat_jeu& e, const type_pos& c) {
    // Counts squares from premiere_case, so that square sits at the grid's corner. Example: with
    // taille_case 33 and x_grille 100, c.X = premiere_case + 2 gives 2 * 33 + 100 + 1 = 167.
    const auto gauche =
        static_cast<int16_t>((c.X - premiere_case) * e.taille_case + e.x_grille + 1);
    const auto haut = static_cast<int16_t>((c.Y - premiere_case) * e.taille_case + e.y_grille + 1);
    return {gauche, haut};
}

void Form1::place_sur_la_case(QWidget& controle, const type_pos& c) {
    const QPoint p = position_sur_la_case(etat, c);
    definit_gauche(controle, p.x());
    definit_haut(controle, p.y());
}

void Form1::affiche_grille() {
    const int x = etat.x_grille;
    const int y = etat.y_grille;
    const int pas = etat.taille_case;
    // There are largeur + 1 vertical lines for largeur columns. The arrays hold 13 lines, so the
    // board is at most 12 squares each way.
    for (int i = 0; i <= etat.largeur; ++i) {
        ligne& l = *lignevert[i];
        l.definit_x1(x + i * pas);
        l.definit_x2(x + i * pas);
        l.definit_y1(y);
        l.definit_y2(y + etat.hauteur * pas);
        l.show();
    }
    for (int i = 0; i < etat.largeur; ++i) {
        etiquette& e = *lettrehaut[i];
        definit_gauche(e, x + i * pas);
        // The number label is 17 high, so it ends on the top grid line.
        definit_haut(e, y - 17);
        e.setText(texte_nombre(i + 1));
        e.show();
    }
    // Hides what is left from a larger board played before: lines largeur + 1 to 12 and numbers
    // largeur to 11.
    for (int i = etat.largeur + 1; i <= 12; ++i) {
        lignevert[i]->hide();
        lettrehaut[i - 1]->hide();
    }
    for (int i = 0; i <= etat.hauteur; ++i) {
        ligne& l = *lignehori[i];
        l.definit_y1(y + i * pas);
        l.definit_y2(y + i * pas);
        l.definit_x1(x);
        l.definit_x2(x + etat.largeur * pas);
        l.show();
    }
    for (int i = 0; i < etat.hauteur; ++i) {
        etiquette& e = *lettregauche[i];
        // The label is right-aligned and 33 wide, so it ends 3 pixels left of the grid; the 14
        // lowers it within its row.
        definit_gauche(e, x - 36);
        definit_haut(e, y + i * pas + 14);
        e.setText(texte_nombre(i + 1));
        e.show();
    }
    for (int i = etat.hauteur + 1; i <= 12; ++i) {
        lignehori[i]->hide();
        lettregauche[i - 1]->hide();
    }
}

void Form1::affiche_panneau() { sspanel3->show(); }

// Picture2[0] is the one visible prompt; Picture2[k] is a hidden source whose picture it copies.
void Form1::montre_invite(int k, double haut, double gauche) {
    definit_haut(*Picture2[0], haut);
    definit_gauche(*Picture2[0], gauche);
    Picture2[0]->prend_image_de(*Picture2[k]);
}

void Form1::efface_panneau() {
    sspanel3->hide();
    // Clears all 13 of each array whatever the last board's size, and also every wall and both
    // pawns.
    for (int i = 0; i <= 12; ++i) {
        lignevert[i]->hide();
        lignehori[i]->hide();
        lettrehaut[i]->hide();
        lettregauche[i]->hide();
    }
    for (controle_image* m : mur) m->hide();
    for (controle_image* p : dessinpion) p->hide();
}

// Kept for the places of the game that call it; the board is made of
// controls, so there is nothing to repaint.
void Form1::affiche_tableau() {}
