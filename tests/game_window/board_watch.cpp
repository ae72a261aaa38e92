/*
 * Implements surveillance_plateau. At each yield and each end question it takes a vue of the state
 * and of the pawn pictures, runs the window checks of board_check.h, then compares this look with
 * the previous one to check the single action between them. precedente_ holds the previous look of
 * the current game; a_la_question clears it, so the next yield is checked as a new game's start.
 * Only the first fault is kept, written with its place, the action count and the game number. Once
 * a fault is kept, every later look returns at once.
 */
#include "tests/game_window/board_watch.h"

#include <vector>

#include "rules/moves.h"
#include "tests/game_window/board_check.h"

namespace {

// The playing squares whose state differs between two boards.
std::vector<type_pos> ecart(const type_tableau& a, const type_tableau& b, const etat_jeu& e) {
    // Only the playing squares are compared, largeur columns and hauteur rows from premiere_case,
    // so the blocked frame never counts.
    std::vector<type_pos> cases;
    for (int16_t x = premiere_case; x < premiere_case + e.largeur; ++x)
        for (int16_t y = premiere_case; y < premiere_case + e.hauteur; ++y)
            if (a[x][y] != b[x][y]) cases.push_back({x, y});
    return cases;
}

// A true entry marks a free square, a false one a blocked square.
bool libre(const type_tableau& t, const type_pos& c) { return t[c.X][c.Y]; }

}  // namespace

// Copies the whole board array, each pawn's position, whether each pawn picture is shown (a placed
// pawn), the wall count, the phase and the player to move.
surveillance_plateau::vue surveillance_plateau::regarde() const {
    const etat_jeu& e = f_.etat;
    return {e.tableau,
            {e.pion[0].pos, e.pion[1].pos},
            {f_.dessinpion[0]->isVisible(), f_.dessinpion[1]->isVisible()},
            e.nb_mur,
            e.phase,
            e.joueur_courant};
}

void surveillance_plateau::note(const std::string& faute, const char* ou) {
    // An empty text means no fault; a second fault is dropped, so the message always tells the
    // first.
    if (faute.empty() || !faute_.empty()) return;
    faute_ = std::string(ou) + ", computer action " + std::to_string(actions_) +
             " of the run, in game " + std::to_string(parties_ + 1) + ": " + faute;
}

void surveillance_plateau::a_la_cession() {
    if (!faute_.empty()) return;
    const vue v = regarde();
    // A normal turn yields twice, and the yield after its move is in the wall phase, so each
    // placement or turn is counted once.
    if (v.phase != phase_pose_mur) ++actions_;
    // Window checks run first, then the yield checks, then the step since the last look; the first
    // fault found stops the chain.
    std::string faute = faute_de_la_fenetre(f_);
    if (faute.empty()) faute = faute_a_la_cession(f_);
    if (faute.empty())
        faute = precedente_ ? pas_en_regle(*precedente_, v, false) : debut_en_regle(v);
    note(faute, "at a yield");
    // Stored even with a fault, though any later look stops at the early return.
    precedente_ = v;
}

void surveillance_plateau::a_la_question() {
    if (!faute_.empty()) return;
    const vue v = regarde();
    // A pawn still on its provisional square decides nothing, so no game
    // ends before its first computer action.
    std::string faute = precedente_ ? faute_de_la_fenetre(f_)
                                    : "the game ended at its start, before any computer action";
    // Reached only with an earlier look, since without one the fault text is already set; passing
    // true drops the phase and turn checks after the last action.
    if (faute.empty()) faute = pas_en_regle(*precedente_, v, true);
    if (faute.empty()) faute = faute_du_resultat(f_, precedente_->joueur);
    note(faute, "at the end question");
    // The game counts even when it failed, and clearing the look makes the next yield a game
    // start.
    ++parties_;
    precedente_.reset();
}

// The first look of a game between two computers: Joueur 1 about to place
// their pawn on an empty board.
std::string surveillance_plateau::debut_en_regle(const vue& v) const {
    // Phase placement, Joueur 1 (index 0), no wall and neither pawn shown.
    if (v.phase != phase_pose_pion || v.joueur != 0 || v.nb_mur != 0 || v.pose[0] || v.pose[1])
        return "the game starts in phase " + std::to_string(v.phase) + " with player " +
               std::to_string(v.joueur) + " to move, " + std::to_string(v.nb_mur) + " walls";
    return {};
}

// The action between two looks of the same game, told by the phase of the
// first: a placement, a move, or a wall.
std::string surveillance_plateau::pas_en_regle(const vue& avant, const vue& apres,
                                               bool question) const {
    const etat_jeu& e = f_.etat;
    const int16_t j = avant.joueur;
    const std::vector<type_pos> changees = ecart(avant.tableau, apres.tableau, e);
    // At a yield after a placement or a wall, the other player is to move.
    const auto le_tour_passe = [&]() -> std::string {
        if (!question && apres.joueur != 1 - j)
            return "the turn did not pass from player " + std::to_string(j);
        return {};
    };
    switch (avant.phase) {
    case phase_pose_pion: {
        // A placement must newly show pawn j on a square free before, and change exactly one
        // square with no wall. After Joueur 1 (j = 0) the phase stays placement for Joueur 2;
        // after Joueur 2 it becomes deplacement.
        const type_pos c = apres.pos[j];
        if (!apres.pose[j] || avant.pose[j])
            return "player " + std::to_string(j) + " placed no pawn";
        if (!libre(avant.tableau, c))
            return "a pawn was placed on the blocked square " + nom_de_case(c);
        if (changees.size() != 1 || apres.nb_mur != avant.nb_mur)
            return "a placement changed " + std::to_string(changees.size()) + " squares";
        if (!question && apres.phase != (j == 0 ? phase_pose_pion : phase_deplacement))
            return "phase " + std::to_string(apres.phase) + " after the placement of player " +
                   std::to_string(j);
        return le_tour_passe();
    }
    case phase_deplacement: {
        // A move is looked at again at the yield after it, in the wall phase with the same player;
        // an end question or anything else at that point is a fault.
        if (question || apres.phase != phase_pose_mur || apres.joueur != j)
            return "a normal turn of player " + std::to_string(j) + " did not stop after its move";
        const type_pos de = avant.pos[j];
        const type_pos vers = apres.pos[j];
        // dep_valide judges the destination from the origin on the board before the move, under
        // the game's rules from e.regles().
        if (!dep_valide(vers, de, avant.tableau, e.regles()))
            return "a move from " + nom_de_case(de) + " to " + nom_de_case(vers) +
                   ", not a free square one move away";
        if (!libre(apres.tableau, de))
            return "the square left, " + nom_de_case(de) + ", is still blocked";
        // A move changes exactly two squares, the one left and the one reached, and the other pawn
        // stays put.
        if (changees.size() != 2 || apres.nb_mur != avant.nb_mur ||
            !(apres.pos[1 - j] == avant.pos[1 - j]))
            return "a move changed " + std::to_string(changees.size()) + " squares";
        return {};
    }
    case phase_pose_mur: {
        if (apres.nb_mur != avant.nb_mur + 1)
            return "nb_mur went from " + std::to_string(avant.nb_mur) + " to " +
                   std::to_string(apres.nb_mur);
        // The new wall is the picture mur[nb_mur], so the first wall is mur(1); case_sous finds
        // its square from its place on the grid.
        const type_pos m = case_sous(*f_.mur[apres.nb_mur], e);
        if (!libre(avant.tableau, m)) return "a wall went on the blocked square " + nom_de_case(m);
        if (changees.size() != 1 || !(apres.pos == avant.pos))
            return "a wall changed " + std::to_string(changees.size()) + " squares";
        if (!question && apres.phase != phase_deplacement)
            return "phase " + std::to_string(apres.phase) + " after a wall";
        return le_tour_passe();
    }
    // The earlier look cannot be in any other phase.
    default: return "a look in phase " + std::to_string(avant.phase);
    }
}
