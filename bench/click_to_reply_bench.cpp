// Speed of the game window's reply to a human: from the wall click that ends
// a human turn to the level-3 computer's move and wall standing on the board,
// on a 12 by 12 board in mid-game, the window drawn offscreen. The yields of
// the computer turn do nothing here, so the figure is the window's own work
// and the computer's thinking, without the repaints that a yield lets
// through.

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "computer_player/move_decision.h"
#include "computer_player/wall_choice.h"
#include "game_window/form1.h"

namespace {

// The desktop's services, none of which does anything: no question is
// expected, and the yields of the computer turn return at once.
services_systeme services_muets() {
    services_systeme s;
    s.question_oui_non = [](QWidget*, const QString&) { return false; };
    s.affiche_modale = [](QDialog&) {};
    s.cede_la_main = [] {};
    s.fin_immediate = [] {};
    return s;
}

// A generator with a clock of its own, which moves on by 1/8 s at each
// reseed: the same draws at every run.
std::unique_ptr<generateur> generateur_fixe() {
    return std::make_unique<generateur_horloge>([t = 1234.5f]() mutable { return t += 0.125f; });
}

// A click of the human player on square c, as the window receives it: the
// pointer over the square, then the click.
void clique(Form1& f, const type_pos& c) {
    const etat_jeu& e = f.etat;
    f.Form_MouseMove(0, 0,
                     static_cast<float>(e.x_grille + (c.X - premiere_case) * e.taille_case + 16),
                     static_cast<float>(e.y_grille + (c.Y - premiere_case) * e.taille_case + 16));
    f.Form_Click();
}

// The human plays as a level-1 computer would: the move it would choose,
// and a wall where the computer's pawn is predicted to go. Drawn from a
// generator of their own, so that the window's draws are the game's.
struct joueur_humain {
    std::unique_ptr<generateur> hasard = generateur_fixe();

    type_pos deplacement(etat_jeu e) {
        type_pos pos = e.pion[joueur_1].pos;
        dep_ordi(pos, e.pion[joueur_2].pos, e.case_mur, 0, 1, e.tableau, e.regles(), *hasard);
        return pos;
    }
    type_pos mur(etat_jeu e) {
        const type_pos moi = e.pion[joueur_1].pos;
        const type_pos lui = e.pion[joueur_2].pos;
        type_pos dest = lui;
        float valeur = 0.0f;
        place_casenoir(dest, moi, lui, valeur, 0, e.tableau, e.regles(), *hasard);
        return dest;
    }
};

bool humain_a_jouer(const Form1& f, int16_t phase) {
    return !f.etat.fin_partie && f.etat.joueur_courant == joueur_1 && f.etat.phase == phase &&
           !f.sspanel3->isHidden();
}

// Joueur 1, a human, against Joueur 2, the computer at level 3: "Jouer",
// the placements and some turns, then the human's move of the next turn, so
// that a wall is what the human has left to place.
bool milieu_de_partie(Form1& f, joueur_humain& humain, bool cavalier, int tours) {
    f.etat.largeur = 12;
    f.etat.hauteur = 12;
    f.etat.cavalier = cavalier;
    f.etat.pion[joueur_1].niveau = 0;
    f.etat.pion[joueur_2].niveau = 3;
    f.hasard = generateur_fixe();
    f.Command3_Click(1);  // "Jouer"
    clique(f, {8, 8});
    for (int t = 0; t <= tours; ++t) {
        if (!humain_a_jouer(f, phase_deplacement)) return false;
        clique(f, humain.deplacement(f.etat));
        if (!humain_a_jouer(f, phase_pose_mur)) return false;
        if (t < tours) clique(f, humain.mur(f.etat));
    }
    return true;
}

void BM_clic_mur_jusqu_a_la_reponse(benchmark::State& etat) {
    Form1 f(services_muets());
    f.show();
    joueur_humain humain;
    if (!milieu_de_partie(f, humain, etat.range(0) != 0, 12)) {
        etat.SkipWithError("the game ended before the position was reached");
        return;
    }
    const etat_jeu position = f.etat;
    const type_pos mur = humain.mur(position);
    for (auto _ : etat) {
        clique(f, mur);
        etat.PauseTiming();
        // The computer has moved and walled: the human is to move again.
        if (!humain_a_jouer(f, phase_deplacement) || f.etat.nb_mur != position.nb_mur + 2) {
            etat.SkipWithError("the wall click did not lead to a reply");
            break;
        }
        // Back to the position: the game state, the computer's pawn, the
        // two new walls hidden, the same draws. The window repaints, as it
        // does before the human's next click.
        f.etat = position;
        f.place_sur_la_case(*f.dessinpion[joueur_2], position.pion[joueur_2].pos);
        for (int k = position.nb_mur + 1; k <= position.nb_mur + 2; ++k) f.mur[k]->hide();
        f.hasard = generateur_fixe();
        QCoreApplication::processEvents();
        etat.ResumeTiming();
    }
    etat.counters["murs"] = position.nb_mur;
}
BENCHMARK(BM_clic_mur_jusqu_a_la_reponse)
    ->ArgName("cavalier")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(300)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
