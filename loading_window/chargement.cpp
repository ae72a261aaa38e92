#include "loading_window/chargement.h"

#include "toolkit/window_place.h"

Chargement::Chargement(services_systeme services) : services_(std::move(services)) {
    cree_controles();
    Form_Load();
}

// Centred on the screen as computed, even where that is beyond its edge.
void Chargement::Form_Load() {
    definit_haut_fenetre(*this, (hauteur_ecran() - hauteur_fenetre(*this)) / 2.0f);
    definit_gauche_fenetre(*this, (largeur_ecran() - largeur_fenetre(*this)) / 2.0f);
}

void Chargement::Timer1_Timer() {
    // The first use of the game window makes and loads it; its load handler
    // stops this timer and hides this window, so this runs once.
    if (!form1_) form1_ = std::make_unique<Form1>(services_, acces_chargement{this, Timer1});
    Form1& jeu = *form1_;
    definit_largeur_fenetre(jeu, 9690);
    definit_hauteur_fenetre(jeu, 7280);
    definit_haut_fenetre(jeu, (hauteur_ecran() - hauteur_fenetre(jeu)) / 2.0f);
    definit_gauche_fenetre(jeu, (largeur_ecran() - largeur_fenetre(jeu)) / 2.0f);
    jeu.show();
}
