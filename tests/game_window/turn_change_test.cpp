#include "tests/game_window/game_fixture.h"

namespace {

class ChangementDeJoueur : public PartieDansLaFenetre {
protected:
    // Two humans on 6 by 6 with both pawns placed, then the position.
    void position(const std::vector<std::string>& lignes) {
        joue(6, 6);
        clique_case({3, 3});
        clique_case({8, 8});
        pose_position(lignes);
    }
};

// Joueur 1 steps from (4, 3) into the corner and walls the square it left.
TEST_F(ChangementDeJoueur, AWallThatBlocksTheMoverMakesTheOpponentWin) {
    position({".1....",  //
              "##....",  //
              "......",  //
              "......",  //
              "......",  //
              ".....2"});
    f->etat.etat_aide = {true, false, false};
    f->etat.pion[1].aide_dec = -1;
    std::array<int16_t, 4> interrupteurs{};
    a_la_question = [&](const QString&) {
        const auto& p = f->etat.pion;
        interrupteurs = {p[0].aide_dep, p[0].aide_dec, p[1].aide_dep, p[1].aide_dec};
    };
    clique_case({3, 3});
    clique_case({4, 3});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_EQ(f->etat.joueur_courant, 1);
    EXPECT_EQ(invite_montree(), attendue("gagne", 2115, 505));
    EXPECT_EQ(f->Label7->text(), "Joueur 2");
    EXPECT_EQ(f->Image1[3]->image().cacheKey(), cle("pion_1"));
    EXPECT_EQ(f->aff_joueur[0]->image().cacheKey(), cle("joueur_2"));
    // The mover's switches went into the mover's own record; the winner's
    // came back.
    EXPECT_EQ(interrupteurs, (std::array<int16_t, 4>{-1, 0, 0, -1}));
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(f->BoutonAide[1]->image().cacheKey(), cle("aide_oui"));
}

TEST_F(ChangementDeJoueur, AWallThatBlocksBothPawnsIsADraw) {
    position({".12#..",  //
              "####..",  //
              "......",  //
              "......",  //
              "......",  //
              "......"});
    clique_case({3, 3});
    ASSERT_EQ(f->aff_joueur[0]->image().cacheKey(), cle("joueur_1"));
    f->etat.etat_aide = {true, true, false};
    clique_case({4, 3});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_TRUE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(invite_montree(), attendue("match_nul", 2100, 505));
    EXPECT_EQ(f->Label7->text(), "");
    EXPECT_EQ(f->Image1[3]->image().cacheKey(), f->Image1[2]->image().cacheKey());
    EXPECT_EQ(f->aff_joueur[0]->image().cacheKey(), cle("joueur_1"));
    // Nothing stored, nothing loaded.
    EXPECT_EQ(f->etat.pion[0].aide_dep, 0);
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{true, true, false}));

    // No, then "Jouer": the new game is on, Joueur 1 starts with both
    // switches off; Joueur 2's record holds those in force when the last
    // game ended.
    ASSERT_TRUE(f->Menu->isVisible());
    joue(6, 6);
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f->etat.pion[1].aide_dep, -1);
    EXPECT_EQ(f->etat.pion[1].aide_dec, -1);
}

TEST_F(ChangementDeJoueur, AKingWithOnlyDiagonalsFreeIsNotBlocked) {
    position({".#.#..",  //
              "#2#1..",  //
              ".#....",  //
              "......",  //
              "......",  //
              "......"});
    clique_case({7, 4});
    clique_case({8, 8});
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.joueur_courant, 1);
}

// Each player keeps their own switches; marks come back in phase 1 only.
TEST_F(ChangementDeJoueur, HelpSwitchesFollowThePlayerToMove) {
    joue(6, 6);
    f->etat.etat_aide = {true, true, false};  // switched on before the placements
    clique_case({3, 3});
    // The turn change stored them into Joueur 1's record; Joueur 2 has none.
    EXPECT_EQ(f->etat.pion[0].aide_dep, -1);
    EXPECT_EQ(f->etat.pion[0].aide_dec, -1);
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{false, false, false}));
    clique_case({8, 8});
    // Back to Joueur 1 in phase 0: switches loaded, no mark shown.
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(f->BoutonAide[0]->image().cacheKey(), cle("aide_oui"));
    for (const forme* m : f->cible2) EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(f->aidepion->isVisible());

    clique_case({4, 4});
    clique_case({6, 6});  // wall; to Joueur 2, who has no switch on
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{false, false, false}));
    EXPECT_EQ(f->BoutonAide[1]->image().cacheKey(), cle("aide_non"));
    for (const forme* m : f->cible2) EXPECT_FALSE(m->isVisible());
    clique_case({7, 7});
    clique_case({5, 5});  // wall; back to Joueur 1 in phase 1: both marks
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{true, true, false}));
    // Around (4, 4): (5, 5) and (6, 6) hold walls, so seven free squares.
    int visibles = 0;
    for (const forme* m : f->cible2) visibles += m->isVisible();
    EXPECT_EQ(visibles, 7);
    EXPECT_EQ(f->cible2[0]->pos(), QPoint(128 + 1, 129 + 1));  // (3, 3)
    EXPECT_TRUE(f->aidepion->isVisible());
}

}  // namespace
