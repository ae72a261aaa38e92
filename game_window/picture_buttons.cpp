// The picture buttons of the game panel, "Aide" and "Quitter". A press shows
// the pressed look at once and leaves its code for Timer1, whose next tick
// acts once that look has been drawn, then gives the button its normal look
// back.

#include <utility>

#include "game_window/form1.h"

namespace {

// Codes of the press waiting for the timer.
constexpr int16_t aucun_bouton = 0;
constexpr int16_t bouton_aide = 1;
constexpr int16_t bouton_quitter = 2;

}  // namespace

void Form1::Picture5_Click(int16_t) {
    Timer1->definit_active(true);
    Picture5[0]->prend_image_de(*Picture5[1]);
    etat.bouton_appuye = bouton_aide;
}

void Form1::Picture6_Click(int16_t) {
    Timer1->definit_active(true);
    Picture6[0]->prend_image_de(*Picture6[1]);
    etat.bouton_appuye = bouton_quitter;
}

void Form1::Timer1_Timer() {
    // A tick that comes while the game cycle runs (a computer turn yielding
    // to the event loop, an end question open) leaves the press waiting: the
    // game must not be abandoned under a computer turn that goes on playing
    // it. The timer stays on, so the first tick after the cycle acts.
    if (tour_en_cours()) return;
    // The press is taken and the timer stopped before acting, so that no
    // later tick acts on it again, not even one delivered while the abandon
    // question is open: one press asks one question.
    const int16_t bouton = std::exchange(etat.bouton_appuye, aucun_bouton);
    Timer1->definit_active(false);
    // A press made for a game that has ended meanwhile (its end question
    // answered No) lapses: the setup panel is shown and there is nothing to
    // help with or to abandon.
    const bool partie_affichee = Menu->isHidden();
    switch (bouton) {
    case bouton_aide:
        if (partie_affichee) {
            sspanel5->show();
            sspanel3->hide();
        }
        Picture5[0]->prend_image_de(*Picture5[2]);
        break;
    case bouton_quitter:
        if (partie_affichee &&
            services.question_oui_non(
                this, QStringLiteral("Etes vous sûre de vouloir abandonner cette partie?"))) {
            efface_panneau();
            affiche_option();
        }
        Picture6[0]->prend_image_de(*Picture6[2]);
        break;
    default: break;
    }
}
