// Games between two computers through the game window, many in a row from
// one press on "Jouer", on every board size with both movement kinds and
// every pair of levels; the board is checked after every computer action
// and the result at every end of game (board_watch.h), while the mouse
// clicks the board in the middle of computer turns.

#include <array>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/moves.h"
#include "tests/game_window/board_check.h"
#include "tests/game_window/board_watch.h"
#include "tests/game_window/game_fixture.h"

namespace {

// One press on "Jouer": the settings, both players' help switches, the
// number of games played in a row (Yes to every end question but the last),
// and the first time of day the random generator reads. Each reseed reads a
// time 1/8 s later, so that the games differ, and a run plays the same games
// every time.
struct serie {
    int16_t largeur;
    int16_t hauteur;
    bool cavalier;
    std::array<int16_t, 2> niveaux;
    bool aides;
    int parties;
    float horloge;
};

std::string decrit(const serie& s) {
    return "board " + std::to_string(s.largeur) + " by " + std::to_string(s.hauteur) +
           (s.cavalier ? ", knight" : ", king") + ", levels " + std::to_string(s.niveaux[0]) +
           " and " + std::to_string(s.niveaux[1]) + (s.aides ? ", help on, " : ", help off, ") +
           std::to_string(s.parties) + " games, clock from " + std::to_string(s.horloge);
}

// The runs of one test: every board size, one movement kind, Joueur 1 at
// one level and Joueur 2 going through the four levels as the size changes.
// Level 4 plays as level 1 at depth 4, in every game of a run.
struct groupe {
    bool cavalier;
    int16_t niveau_1;
};

std::vector<serie> series(const groupe& g) {
    std::vector<serie> s;
    const float depart = 20000.0f * static_cast<float>(g.niveau_1 + 4 * g.cavalier);
    for (int16_t largeur = 3; largeur <= 12; ++largeur)
        for (int16_t hauteur = 3; hauteur <= 12; ++hauteur) {
            const auto niveau_2 = static_cast<int16_t>(1 + (largeur + hauteur) % 4);
            const int parties = 4 + (largeur + 3 * hauteur) % 9;
            const bool aides = (largeur + hauteur) % 2 == 1;
            s.push_back({largeur,
                         hauteur,
                         g.cavalier,
                         {g.niveau_1, niveau_2},
                         aides,
                         parties,
                         depart + 100.0f * static_cast<float>(s.size())});
        }
    return s;
}

// A square that a click would act on for the player to move, in this
// phase: free, and one move from their pawn when it is to move. The n-th
// such square in column order, counted round; (0, 0) when there is none.
type_pos case_acceptee(const etat_jeu& e, int n) {
    std::vector<type_pos> cases;
    for (int16_t x = premiere_case; x < premiere_case + e.largeur; ++x)
        for (int16_t y = premiere_case; y < premiere_case + e.hauteur; ++y) {
            const type_pos c{x, y};
            if (e.phase == phase_deplacement
                    ? dep_valide(c, e.pion[e.joueur_courant].pos, e.tableau, e.regles())
                    : e.tableau[x][y])
                cases.push_back(c);
        }
    return cases.empty() ? type_pos{} : cases[static_cast<size_t>(n) % cases.size()];
}

// How ctest and a failure name a group.
void PrintTo(const groupe& g, std::ostream* os) {
    *os << (g.cavalier ? "knight" : "king") << ", Joueur 1 at level " << g.niveau_1;
}

class Endurance : public PartieDansLaFenetre, public ::testing::WithParamInterface<groupe> {};

TEST_P(Endurance, EveryComputerActionKeepsTheBoardSound) {
    std::optional<surveillance_plateau> veille;
    // At every 25th yield the mouse clicks a square that the computer's
    // step would accept: the click must be dropped, which the next look
    // checks with the rest.
    a_chaque_cession = [&] {
        veille->a_la_cession();
        if (cessions % 25 != 0) return;
        const type_pos c = case_acceptee(f->etat, cessions);
        if (c.X != 0) clique_case(c);
    };
    a_la_question = [&](const QString&) {
        veille->a_la_question();
        // The first fault ends the run: No to this question.
        if (!veille->faute().empty()) reponses.clear();
    };
    long parties = 0;
    long actions = 0;
    for (const serie& s : series(GetParam())) {
        SCOPED_TRACE(decrit(s));
        veille.emplace(*f);
        etat_jeu& e = f->etat;
        for (int i = 0; i < 2; ++i) e.pion[i].aide_dep = e.pion[i].aide_dec = vers_entier(s.aides);
        e.etat_aide = {s.aides, s.aides, false};
        f->hasard =
            std::make_unique<generateur_horloge>([t = s.horloge]() mutable { return t += 0.125f; });
        questions.clear();
        reponses.assign(s.parties - 1, true);

        joue(s.largeur, s.hauteur, s.niveaux[0], s.niveaux[1], s.cavalier);

        ASSERT_EQ(veille->faute(), "");
        ASSERT_EQ(questions.size(), s.parties);
        // The last answer, No, brought the setup panel back; the computer
        // turns are over: the picture buttons are enabled again and each help
        // switch shows its state.
        ASSERT_FALSE(f->Menu->isHidden());
        ASSERT_TRUE(f->sspanel3->isHidden());
        ASSERT_EQ(faute_hors_du_cycle(*f), "");
        parties += veille->parties();
        actions += veille->actions();
    }
    std::cout << "[          ] " << parties << " games, " << actions
              << " computer actions checked\n";
}

std::string nom(const ::testing::TestParamInfo<groupe>& p) {
    return std::string(p.param.cavalier ? "Knight" : "King") + "Level" +
           std::to_string(p.param.niveau_1);
}

INSTANTIATE_TEST_SUITE_P(Soak, Endurance,
                         ::testing::Values(groupe{false, 1}, groupe{false, 2}, groupe{false, 3},
                                           groupe{false, 4}, groupe{true, 1}, groupe{true, 2},
                                           groupe{true, 3}, groupe{true, 4}),
                         nom);

}  // namespace
