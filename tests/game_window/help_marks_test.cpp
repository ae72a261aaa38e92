/*
 * Checks the help marks by calling the window's display methods directly instead of going through
 * the mouse. Each test starts a 6 by 6 game, lays a text picture over it with pose_position, then
 * calls affiche_aide_dep, affiche_aide_choix or aff_petit_mur and reads which marks are visible,
 * where they stand and which images they show.
 */
#include "rules/moves.h"
#include "tests/game_window/game_fixture.h"

namespace {

class MarquesDAide : public PartieDansLaFenetre {
protected:
    void SetUp() override {
        PartieDansLaFenetre::SetUp();
        joue(6, 6);
    }
    // Pixel position of square c, computed from the game state; the marks' positions are compared
    // against it.
    QPoint place(type_pos c) const { return position_sur_la_case(f->etat, c); }

    // Joueur 1 on (4, 4) with every neighbour free.
    const std::vector<std::string> pion_au_large{"......",  //
                                                 ".1....",  //
                                                 "......",  //
                                                 "......",  //
                                                 "......",  //
                                                 ".....2"};
};

TEST_F(MarquesDAide, KingMarksInMoveOrderAroundThePawn) {
    pose_position(pion_au_large);
    f->affiche_aide_dep(f->etat.pion[0].pos);
    // King moves in move order: row by row from the top left, skipping the pawn's own square (4,
    // 4).
    const type_pos attendues[] = {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_TRUE(f->cible2[k]->isVisible()) << k;
        EXPECT_EQ(f->cible2[k]->pos(), place(attendues[k])) << k;
    }
    EXPECT_EQ(f->cible2[0]->size(), QSize(33, 33));
}

TEST_F(MarquesDAide, FewerSquaresLeaveTheLaterMarksWhereTheyWere) {
    pose_position(pion_au_large);
    f->affiche_aide_dep(f->etat.pion[0].pos);
    // Remembered so the test can show that the later knight display leaves mark 7 where the king
    // display put it.
    const QPoint marque7 = f->cible2[7]->pos();
    // A knight in the corner has two jumps; a wall takes one.
    f->etat.cavalier = true;
    pose_position({"1.....",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   ".....2"});
    // From (3, 3) a knight reaches (4, 5) and (5, 4); this wall takes (5, 4), so only mark 0
    // moves.
    f->etat.tableau[5][4] = false;
    f->affiche_aide_dep(f->etat.pion[0].pos);
    EXPECT_EQ(f->cible2[0]->pos(), place({4, 5}));
    for (int k = 1; k < 8; ++k) EXPECT_TRUE(f->cible2[k]->isVisible()) << k;
    EXPECT_EQ(f->cible2[7]->pos(), marque7);
    EXPECT_EQ(f->cible2[1]->pos(), place({4, 3}));  // from the king's display
}

TEST_F(MarquesDAide, ABlockedPawnShowsAndHidesNothing) {
    pose_position({"1#....",  //
                   "##....",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   ".....2"});
    // Hidden first, so any mark visible afterwards could only have been shown by affiche_aide_dep.
    for (forme* m : f->cible2) m->hide();
    f->affiche_aide_dep(f->etat.pion[0].pos);
    for (const forme* m : f->cible2) EXPECT_FALSE(m->isVisible());
}

TEST_F(MarquesDAide, DecisionHelpMarksAMoveOfThePawnToMove) {
    pose_position({"......",  //
                   "......",  //
                   "..#...",  //
                   "...1..",  //
                   "......",  //
                   ".....2"});
    // Copied so the test can check that the advice search leaves the board unchanged.
    const type_tableau avant = f->etat.tableau;
    f->affiche_aide_choix();
    // The advised square is read from pion[3].
    const type_pos conseil = f->etat.pion[3].pos;
    EXPECT_TRUE(dep_valide(conseil, f->etat.pion[0].pos, f->etat.tableau, f->etat.regles()));
    EXPECT_TRUE(f->aidepion->isVisible());
    EXPECT_EQ(f->aidepion->pos(), place(conseil));
    EXPECT_EQ(f->etat.pion[3].niveau, 3);
    EXPECT_EQ(f->etat.tableau, avant);
}

TEST_F(MarquesDAide, CheckBoxesShowTheSwitches) {
    for (const auto& [dep, dec] : {std::pair{true, false}, std::pair{false, true}}) {
        // The third switch stays off in both cases.
        f->etat.etat_aide = {dep, dec, false};
        f->aff_petit_mur();
        EXPECT_EQ(f->BoutonAide[0]->image().cacheKey(), cle(dep ? "aide_oui" : "aide_non"));
        EXPECT_EQ(f->BoutonAide[1]->image().cacheKey(), cle(dec ? "aide_oui" : "aide_non"));
    }
}

}  // namespace
