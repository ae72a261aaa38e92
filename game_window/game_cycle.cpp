// The game cycle: a new game starts a turn change, which can end the game and
// start the next one when the player wants to play again; computer turns run
// inside the new game and inside the clicks of human turns. Every replay is
// started here, by the outermost step, so that any number of replays runs in
// bounded stack and nested event loops never pile up.

#include <utility>
#include <vector>

#include "game_window/form1.h"

bool Form1::tour_en_cours() const { return cycle_en_cours_; }

void Form1::doit_apres_la_nouvelle_partie(std::function<void()> etape) {
    etapes_dues_.push_back(std::move(etape));
}

void Form1::dans_le_cycle(const std::function<void()>& action) {
    if (cycle_en_cours_) {
        action();
        return;
    }
    cycle_en_cours_ = true;
    action();
    // The calls that asked the question have returned without yielding to
    // the event loop: the next game starts now, as it would have from inside
    // the question's turn change, and so does every game after it.
    while (std::exchange(rejouer_demande_, false)) debut_jeu();
    // What those calls had left to do, now done on the new game, in the
    // order they would have done it.
    for (const std::function<void()>& etape : std::exchange(etapes_dues_, {})) etape();
    cycle_en_cours_ = false;
}
