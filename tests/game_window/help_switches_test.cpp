// The help switches through the mouse: a press of any button on a check box
// or a click on its title, refused until both pawns are on the board, and the
// marks they show.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/game_window/game_in_progress_fixture.h"

namespace {

bool marques_visibles(Form1& f, int i) {
    return i == 0 ? f.cible2[0]->isVisible() : f.aidepion->isVisible();
}

TEST_F(PartieEnCours, EachSwitchTogglesOnAPressOfAnyButtonOrAClickOnItsTitle) {
    joue(6, 6);
    clique_case({4, 4});
    clique_case({7, 7});
    ouvre_l_aide();
    struct cas {
        int index;
        Qt::MouseButton bouton;  // NoButton: a click on the title
    };
    const cas table[] = {
        {0, Qt::LeftButton}, {0, Qt::RightButton}, {0, Qt::MiddleButton}, {0, Qt::NoButton},
        {1, Qt::LeftButton}, {1, Qt::RightButton}, {1, Qt::MiddleButton}, {1, Qt::NoButton},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << "switch " << c.index << ", button " << c.bouton);
        for (const bool allume : {true, false}) {
            if (c.bouton == Qt::NoButton) {
                clique(f->Label5[c.index]);
            } else {
                // The press alone toggles; the release changes nothing.
                appuie(f->BoutonAide[c.index], c.bouton);
                EXPECT_EQ(f->etat.etat_aide[c.index], allume);
                relache(f->BoutonAide[c.index], c.bouton);
            }
            EXPECT_EQ(f->etat.etat_aide[c.index], allume);
            EXPECT_FALSE(f->etat.etat_aide[1 - c.index]);
            EXPECT_EQ(f->BoutonAide[c.index]->image().cacheKey(),
                      cle(allume ? "aide_oui" : "aide_non"));
            EXPECT_EQ(marques_visibles(*f, c.index), allume);
            EXPECT_FALSE(marques_visibles(*f, 1 - c.index));
        }
    }
}

TEST_F(PartieEnCours, SwitchesTurnOnOnlyOnceBothPawnsAreOnTheBoardButTurnOffAtAnyTime) {
    joue(6, 6);
    const auto refuse = [this](const char* quand) {
        SCOPED_TRACE(quand);
        for (int i = 0; i < 2; ++i) {
            for (const bool sur_le_titre : {false, true}) {
                if (sur_le_titre) {
                    clique(f->Label5[i]);
                } else {
                    appuie(f->BoutonAide[i], Qt::LeftButton);
                    relache(f->BoutonAide[i], Qt::LeftButton);
                }
                EXPECT_FALSE(f->etat.etat_aide[i]);
                EXPECT_EQ(f->BoutonAide[i]->image().cacheKey(), cle("aide_non"));
                EXPECT_FALSE(marques_visibles(*f, i));
            }
        }
    };
    ouvre_l_aide();
    refuse("no pawn placed");
    clique_case({4, 4});
    ouvre_l_aide();
    refuse("one pawn placed");

    // Both switches on, with their marks, while one pawn is placed.
    f->etat.etat_aide = {true, true, false};
    f->aff_petit_mur();
    f->affiche_aide_dep(f->etat.pion[0].pos);
    f->aidepion->show();
    for (int i = 0; i < 2; ++i) {
        appuie(f->BoutonAide[i], Qt::LeftButton);
        relache(f->BoutonAide[i], Qt::LeftButton);
        EXPECT_FALSE(f->etat.etat_aide[i]);
        EXPECT_EQ(f->BoutonAide[i]->image().cacheKey(), cle("aide_non"));
    }
    for (forme* m : f->cible2) EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(f->aidepion->isVisible());
}

// Move help turned on: marks 0 onwards on the free squares one move away, in
// move order, none on the pawn; the marks not needed stay hidden.
struct cas_marques {
    std::string nom;
    bool cavalier;
    type_pos j1, j2;
    std::vector<type_pos> marques;
};

class MarquesDeDeplacement : public PartieEnCours,
                             public testing::WithParamInterface<cas_marques> {};

TEST_P(MarquesDeDeplacement, MarkTheFreeSquaresOneMoveAwayInMoveOrder) {
    const cas_marques& c = GetParam();
    joue(6, 6, 0, 0, c.cavalier);
    clique_case(c.j1);
    clique_case(c.j2);
    ouvre_l_aide();
    clique(f->Label5[0]);
    for (std::size_t k = 0; k < f->cible2.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "mark " << k);
        if (k < c.marques.size()) {
            EXPECT_TRUE(f->cible2[k]->isVisible());
            EXPECT_EQ(f->cible2[k]->pos(), coin(c.marques[k]));
        } else {
            EXPECT_FALSE(f->cible2[k]->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MarquesDeDeplacement,
    testing::Values(cas_marques{"KingWithEveryNeighbourFree",
                                false,
                                {5, 5},
                                {8, 8},
                                {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}},
                    cas_marques{"KnightInACorner", true, {3, 3}, {8, 8}, {{4, 5}, {5, 4}}},
                    cas_marques{
                        "KnightWhoseJumpLandsOnTheOtherPawn", true, {3, 3}, {4, 5}, {{5, 4}}},
                    cas_marques{"KingNextToTheOtherPawnOnAnEdge",
                                false,
                                {3, 5},
                                {4, 5},
                                {{3, 4}, {4, 4}, {3, 6}, {4, 6}}}),
    [](const testing::TestParamInfo<cas_marques>& i) { return i.param.nom; });

// Move help turned on after the move marks the squares around the pawn's new
// square. A computer's turn hides no mark, so when the next display finds
// fewer free squares the later marks stay where they were.
TEST_F(PartieEnCours, FewerFreeSquaresAtTheNextDisplayLeaveTheLaterMarksWhereTheyWere) {
    joue(12, 6, 0, 1);
    clique_case({4, 5});  // the computer places its pawn in the same click
    ASSERT_EQ(f->etat.phase, phase_deplacement);
    clique_case({5, 5});
    ouvre_l_aide();
    clique(f->Label5[0]);
    const std::vector<type_pos> avant = cases_libres_autour({5, 5});
    std::vector<QPoint> places;
    for (std::size_t k = 0; k < avant.size(); ++k) {
        ASSERT_TRUE(f->cible2[k]->isVisible());
        EXPECT_EQ(f->cible2[k]->pos(), coin(avant[k]));
        places.push_back(f->cible2[k]->pos());
    }

    // A wall beside the pawn, then the computer's turn, then the marks again.
    clique_case(avant[0]);
    ASSERT_EQ(f->etat.joueur_courant, 0);
    ASSERT_EQ(f->etat.phase, phase_deplacement);
    const std::vector<type_pos> apres = cases_libres_autour({5, 5});
    ASSERT_LT(apres.size(), avant.size());
    for (std::size_t k = 0; k < avant.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "mark " << k);
        EXPECT_TRUE(f->cible2[k]->isVisible());
        EXPECT_EQ(f->cible2[k]->pos(), k < apres.size() ? coin(apres[k]) : places[k]);
    }
}

// Decision help turned on after the move, before the wall: the advice is a
// move from the pawn's new square. On this 4 by 4 board the knight jumps
// from the old square and from the new one reach different squares.
TEST_F(PartieEnCours, DecisionHelpAfterTheMoveAdvisesFromThePawnsNewSquare) {
    joue(4, 4, 0, 0, true);
    clique_case({3, 3});
    clique_case({3, 6});
    clique_case({4, 5});
    ASSERT_EQ(f->etat.phase, phase_pose_mur);
    ouvre_l_aide();
    appuie(f->BoutonAide[1], Qt::RightButton);
    relache(f->BoutonAide[1], Qt::RightButton);

    const type_pos conseil = f->etat.pion[pion_conseil].pos;
    const std::vector<type_pos> depuis_la_nouvelle_case{{3, 3}, {5, 3}, {6, 4}, {6, 6}};
    EXPECT_EQ(cases_libres_autour({4, 5}), depuis_la_nouvelle_case);
    EXPECT_NE(std::find(depuis_la_nouvelle_case.begin(), depuis_la_nouvelle_case.end(), conseil),
              depuis_la_nouvelle_case.end())
        << conseil.X << "," << conseil.Y;
    EXPECT_TRUE(f->aidepion->isVisible());
    EXPECT_EQ(f->aidepion->pos(), coin(conseil));
    // The advice leaves the board as it found it.
    EXPECT_EQ(cases_libres_autour({4, 5}), depuis_la_nouvelle_case);
}

}  // namespace
