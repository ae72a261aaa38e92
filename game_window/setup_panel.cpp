// The setup panel: the window's defaults at load, showing and hiding the
// panel, and the handlers of its buttons.

#include <cmath>
#include <cstdlib>

#include "game_window/form1.h"
#include "toolkit/container.h"
#include "toolkit/number_text.h"

void Form1::Form_Load() {
    // This handler runs inside the first tick of the start-up window's timer.
    if (chargement.Timer1) chargement.Timer1->definit_active(false);

    definit_haut(*Menu, 0);
    definit_gauche(*Menu, 0);
    Menu->definit_image(image());

    etat.taille_case = 33;
    etat.largeur = 6;
    etat.cavalier = false;
    etat.hauteur = 6;
    etat.max_dessin_pion = 11;
    etat.max_dessin_mur = 4;

    init_pion();
    affiche_option();

    definit_gauche(*sspanel3, 456);
    definit_haut(*sspanel3, 8);
    definit_gauche(*sspanel5, 456);
    definit_haut(*sspanel5, 8);

    // The start-up window stays loaded, hidden and disabled until the end.
    if (chargement.fenetre) {
        chargement.fenetre->hide();
        chargement.fenetre->setEnabled(false);
    }
}

void Form1::init_pion() {
    for (type_pion& p : etat.pion) {
        p.num_dessin = 0;
        p.niveau = 0;
        p.aide_dep = 0;
        p.aide_dec = 0;
    }
    etat.pion[pion_conseil].niveau = 3;
    etat.etat_aide[0] = false;
    etat.etat_aide[1] = false;
    etat.pion[joueur_2].num_dessin = 1;
}

void Form1::affiche_option() {
    for (int i = 0; i < 2; ++i) {
        etat.pion[i].aide_dep = 0;
        etat.pion[i].aide_dec = 0;
    }
    for (forme* c : cible2) c->hide();
    aidepion->hide();
    Menu->show();
    for (int i = 0; i < 2; ++i) Image1[i]->prend_image_de(*dessin[etat.pion[i].num_dessin]);
    Image1[2]->prend_image_de(*dessinmur[etat.pion[pion_mur].num_dessin]);
}

void Form1::efface_option() { Menu->hide(); }

void Form1::change_pion(int16_t nb, int16_t s) {
    type_pion& p = etat.pion[nb];
    const type_pion& autre = etat.pion[std::abs(nb - 1)];
    do {
        p.num_dessin = static_cast<int16_t>(p.num_dessin + s);
        if (p.num_dessin > etat.max_dessin_pion) p.num_dessin = 0;
        if (p.num_dessin < 0) p.num_dessin = etat.max_dessin_pion;
    } while (p.num_dessin == autre.num_dessin);
    Image1[nb]->prend_image_de(*dessin[p.num_dessin]);
}

void Form1::Command1_Click(int16_t index) {
    if (index == 2) {
        Command1[2]->setText(etat.cavalier ? QStringLiteral("Roi") : QStringLiteral("Cavalier"));
        etat.cavalier = !etat.cavalier;
        return;
    }
    int16_t& niveau = etat.pion[index].niveau;
    niveau = static_cast<int16_t>(niveau + 1);
    if (niveau > 4) niveau = 0;
    Command1[index]->setText(niveau == 0 ? QStringLiteral("Humain")
                                         : QStringLiteral("Ordi ") + texte_nombre(niveau));
}

namespace {

// One more or one less, kept within 3 to 12.
bool change_taille(int16_t& taille, int16_t pas) {
    const int nouvelle = taille + pas;
    if (nouvelle < 3 || nouvelle > 12) return false;
    taille = static_cast<int16_t>(nouvelle);
    return true;
}

// One more or one less, wrapping around within 0 to max.
void change_en_boucle(int16_t& valeur, int16_t pas, int16_t max) {
    valeur = static_cast<int16_t>(valeur + pas);
    if (valeur > max) valeur = 0;
    if (valeur < 0) valeur = max;
}

}  // namespace

void Form1::Command2_Click(int16_t index) {
    switch (index) {
    case 0: change_pion(0, 1); break;
    case 1: change_pion(0, -1); break;
    case 2: change_pion(1, -1); break;
    case 3: change_pion(1, 1); break;
    case 4:
    case 5:
        if (change_taille(etat.largeur, index == 4 ? 1 : -1))
            Label2[0]->setText(QString::number(etat.largeur));
        break;
    case 6:
    case 7:
        if (change_taille(etat.hauteur, index == 6 ? 1 : -1))
            Label2[1]->setText(QString::number(etat.hauteur));
        break;
    case 8:
    case 9:
        change_en_boucle(etat.pion[pion_mur].num_dessin, index == 8 ? 1 : -1, etat.max_dessin_mur);
        Image1[2]->prend_image_de(*dessinmur[etat.pion[pion_mur].num_dessin]);
        break;
    default: break;
    }
}

void Form1::Command3_Click(int16_t index) {
    if (index == 0) {
        if (services.question_oui_non(this, QStringLiteral("Etes vous sûre de vouloir quitter?")))
            services.fin_immediate();
        return;
    }
    // "Jouer": the grid's top-left corner from the board size (32 pixels a
    // square, not the grid pitch), then the chosen pawn pictures.
    etat.x_grille = static_cast<int16_t>(std::floor((448.0 - 32.0 * etat.largeur) / 2.0));
    etat.y_grille = static_cast<int16_t>(std::floor((6776.0 / 15.0 - 32.0 * etat.hauteur) / 2.0));
    dessinpion[0]->prend_image_de(*Image1[0]);
    dessinpion[1]->prend_image_de(*Image1[1]);
    dans_le_cycle([this] { debut_jeu(); });
}

// "Aide" on the setup panel and "Info" on the help panel: the information
// window, shown modally with no owner. Loaded on the first opening only, it
// comes back on the page and at the place it was left at.
void Form1::Aide_Click(int16_t) {
    if (!form2) form2 = std::make_unique<Form2>(services.ouvre_adresse);
    services.affiche_modale(*form2);
}
