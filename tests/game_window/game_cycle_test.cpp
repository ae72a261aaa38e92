#include <cstdint>
#include <vector>

#include "tests/game_window/game_fixture.h"

namespace {

class CycleDeJeu : public PartieDansLaFenetre {};

// Every Yes between two computers starts the next game from the same frame:
// the last question is asked no deeper in the stack than the first.
TEST_F(CycleDeJeu, TenThousandReplaysRunInBoundedStack) {
    constexpr int rejouer = 10'000;
    reponses.assign(rejouer, true);
    std::vector<std::uintptr_t> profondeurs;
    profondeurs.reserve(rejouer + 1);
    a_la_question = [&](const QString&) {
        volatile char ici = 0;
        profondeurs.push_back(reinterpret_cast<std::uintptr_t>(&ici));
    };
    int cessions_boutons_actifs = 0;
    a_chaque_cession = [&] { cessions_boutons_actifs += f->Picture5[0]->isEnabled(); };
    joue(3, 3, 1, 1);
    ASSERT_EQ(profondeurs.size(), rejouer + 1u);
    // The stack grows downwards: a deeper frame has a lower address.
    EXPECT_GE(profondeurs.back(), profondeurs.front());
    EXPECT_EQ(*std::min_element(profondeurs.begin(), profondeurs.end()), profondeurs.front());
    EXPECT_EQ(cessions_boutons_actifs, 0);
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_TRUE(f->Picture5[0]->isEnabled() && f->Picture6[0]->isEnabled());
}

// Human against computer: a replay accepted from the human's own wall starts
// a new game in which the computer, as Joueur 1, places first.
TEST_F(CycleDeJeu, AReplayFromAHumanClickRunsTheComputersOpening) {
    joue(6, 6, 1, 0);
    clique_case({8, 8});
    // Joueur 1, the computer, is walled in but for (4, 4).
    pose_position({"1#....",  //
                   "#.....",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   ".....2"},
                  1);
    reponse = true;
    cessions = 0;
    clique_case({8, 7});
    clique_case({4, 4});  // Joueur 1 cannot move: Joueur 2 wins
    // The new game: the computer placed its pawn, Joueur 2 is to place.
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 1);
    EXPECT_TRUE(f->dessinpion[0]->isVisible());
    EXPECT_FALSE(f->dessinpion[1]->isVisible());
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    EXPECT_EQ(cessions, 1);
    EXPECT_TRUE(f->Picture5[0]->isEnabled());
}

}  // namespace
