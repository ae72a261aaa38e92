/*
 * Plays games against the computer in the window by clicking board squares, using the fixture's
 * yield and question hooks. Tests check what a computer turn leaves: its pawn and wall on free
 * squares, the wall count shared by both players, the phase, the player to move, the prompt shown
 * and how many times the turn yielded. They also check that the picture buttons are disabled
 * during computer turns and at the end question, and that a board click during a yield changes
 * nothing. The last two tests check where Yes or No at "Voulez-vous rejouer?" leads after a
 * winning wall.
 */
#include "rules/moves.h"
#include "tests/game_window/game_fixture.h"

namespace {

class TourOrdi : public PartieDansLaFenetre {
protected:
    // Either picture button being enabled counts as active.
    bool boutons_actifs() const {
        return f->Picture5[0]->isEnabled() || f->Picture6[0]->isEnabled();
    }

    // Joueur 1 human, Joueur 2 the computer at `niveau`, both pawns placed,
    // then the position, Joueur 1 to move.
    void contre_l_ordi(int16_t niveau, const std::vector<std::string>& lignes) {
        joue(6, 6, 0, niveau);
        // The human's placement on (3, 3) is followed at once by the computer's; pose_position
        // then sets the position the test draws.
        clique_case({3, 3});
        pose_position(lignes);
    }
};

TEST_F(TourOrdi, TheComputerPlacesItsPawnAfterAHumanJoueur1) {
    joue(6, 6, 0, 1);
    clique_case({3, 3});
    EXPECT_TRUE(f->dessinpion[1]->isVisible());
    const type_pos p = f->etat.pion[1].pos;
    // The square under the computer's pawn is now blocked.
    EXPECT_FALSE(f->etat.tableau[p.X][p.Y]);
    EXPECT_EQ(f->dessinpion[1]->pos(), position_sur_la_case(f->etat, p));
    EXPECT_EQ(f->etat.phase, 1);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(f->etat.nb_mur, 0);
    EXPECT_EQ(invite_montree(), attendue("deplacez_pion", 2100));
    // A placement yields once.
    EXPECT_EQ(cessions, 1);  // one yield in a placement
    EXPECT_TRUE(boutons_actifs());
}

TEST_F(TourOrdi, ANormalTurnMovesThenWallsAndSharesTheWallCount) {
    contre_l_ordi(2, {"1.....",  //
                      "......",  //
                      "......",  //
                      "......",  //
                      "......",  //
                      ".....2"});
    // Reset so that only the coming turn's yields count.
    cessions = 0;
    // The human moves from (3, 3) to (4, 4), then walls (3, 8); this starts the computer's turn
    // from (8, 8).
    clique_case({4, 4});
    clique_case({3, 8});  // Joueur 1's wall is mur(1)
    const type_pos depart{8, 8};
    const type_pos arrivee = f->etat.pion[1].pos;
    // The computer moves one step within reach of its start.
    EXPECT_TRUE(a_portee(arrivee.X, arrivee.Y, depart, 1, f->etat.regles()));
    EXPECT_NE(arrivee, depart);
    EXPECT_TRUE(f->etat.tableau[8][8]);  // the square left is free again
    EXPECT_FALSE(f->etat.tableau[arrivee.X][arrivee.Y]);
    EXPECT_EQ(f->dessinpion[1]->pos(), position_sur_la_case(f->etat, arrivee));
    // The computer's wall is mur(2), on a square that was free.
    EXPECT_EQ(f->etat.nb_mur, 2);
    EXPECT_TRUE(f->mur[2]->isVisible());
    EXPECT_EQ(f->mur[2]->pos(), position_sur_la_case(f->etat, f->etat.case_mur));
    EXPECT_FALSE(f->etat.tableau[f->etat.case_mur.X][f->etat.case_mur.Y]);
    EXPECT_EQ(f->mur[1]->pos(), position_sur_la_case(f->etat, {3, 8}));
    EXPECT_EQ(murs_visibles(), 2);
    // The human is to move again.
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(f->etat.phase, 1);
    EXPECT_EQ(invite_montree(), attendue("deplacez_pion", 2100));
    EXPECT_EQ(f->Label7->text(), "Joueur 1");
    // A normal turn yields at its start and again after its move.
    EXPECT_EQ(cessions, 2);  // two yields in a normal turn
    EXPECT_TRUE(boutons_actifs());
}

TEST_F(TourOrdi, AComputerJoueur1PlaysAfterTheHumanPlacement) {
    joue(6, 6, 1, 0);
    clique_case({8, 8});  // out of the computer's reach at the start
    EXPECT_EQ(f->etat.joueur_courant, 1);
    EXPECT_EQ(f->etat.phase, 1);
    // One wall comes from the computer's normal turn. The three yields are its placement at the
    // start, then the two of that turn.
    EXPECT_EQ(f->etat.nb_mur, 1);
    EXPECT_EQ(invite_montree(), attendue("deplacez_pion", 2100));
    EXPECT_EQ(f->Label7->text(), "Joueur 2");
    EXPECT_EQ(cessions, 3);  // the placement, then a normal turn
}

TEST_F(TourOrdi, TwoComputersPlayToTheEndQuestionWithTheButtonsDisabled) {
    int cessions_boutons_actifs = 0;
    // The hooks count yields with the buttons active and record the buttons at the question.
    a_chaque_cession = [&] { cessions_boutons_actifs += boutons_actifs(); };
    bool boutons_actifs_a_la_question = true;
    a_la_question = [&](const QString&) { boutons_actifs_a_la_question = boutons_actifs(); };
    // Two computers play a 5x5 game with no click. The default No at the end question leads back
    // to the setup panel, with the buttons enabled again.
    joue(5, 5, 2, 3);
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    // More than the two placements and one normal turn.
    EXPECT_GT(cessions, 4);
    EXPECT_EQ(cessions_boutons_actifs, 0);
    EXPECT_FALSE(boutons_actifs_a_la_question);
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_TRUE(boutons_actifs());
}

TEST_F(TourOrdi, ABoardClickDuringAYieldIsDroppedButTheSquareUnderThePointerFollows) {
    contre_l_ordi(1, {"1.....",  //
                      "......",  //
                      "......",  //
                      "......",  //
                      "......",  //
                      ".....2"});
    clique_case({4, 4});
    int clics_injectes = 0;
    // At each yield of the computer's turn, a pointer move and a click on (3, 8) are sent. The
    // move updates case_souris, while the click changes neither the phase, the player, the walls,
    // the board nor the human's pawn.
    a_chaque_cession = [&] {
        const etat_jeu avant = f->etat;
        QTest::mouseMove(f->windowHandle(), milieu_de_case({3, 8}));
        EXPECT_EQ(f->etat.case_souris, (type_pos{3, 8}));
        clique_case({3, 8});
        ++clics_injectes;
        EXPECT_EQ(f->etat.phase, avant.phase);
        EXPECT_EQ(f->etat.joueur_courant, avant.joueur_courant);
        EXPECT_EQ(f->etat.nb_mur, avant.nb_mur);
        EXPECT_EQ(f->etat.tableau, avant.tableau);
        EXPECT_EQ(f->etat.pion[0].pos, avant.pion[0].pos);
    };
    clique_case({6, 6});
    // The human's wall on (6, 6) starts a normal computer turn, which yields twice.
    EXPECT_EQ(clics_injectes, 2);
    EXPECT_EQ(f->etat.nb_mur, 2);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(f->etat.phase, 1);
}

// The computer's wall leaves the human (Joueur 1, walled into the corner)
// without a move.
class MurGagnantDeLOrdi : public TourOrdi {
protected:
    // Joueur 1 stands at (4, 3) above the walls (3, 4), (4, 4) and (5, 4). Moving to (3, 3) and
    // walling (8, 3) leaves the computer free to wall (4, 3) and close the corner.
    void joue_le_coup() {
        bool boutons_a_la_question = true;
        a_la_question = [&](const QString&) { boutons_a_la_question = boutons_actifs(); };
        contre_l_ordi(1, {".1....",  //
                          "###...",  //
                          "......",  //
                          "......",  //
                          "......",  //
                          ".....2"});
        clique_case({3, 3});  // the only square left to Joueur 1 is (4, 3)
        clique_case({8, 3});
        EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
        EXPECT_FALSE(boutons_a_la_question);
        EXPECT_TRUE(boutons_actifs());
    }
};

TEST_F(MurGagnantDeLOrdi, NoReturnsToTheSetupPanel) {
    joue_le_coup();
    // The computer walled (4, 3), the game is over and the player to move stays 1, the winner's
    // index; the prompt is the "gagne" picture.
    EXPECT_EQ(f->etat.case_mur, (type_pos{4, 3}));
    EXPECT_TRUE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.joueur_courant, 1);
    EXPECT_EQ(invite_montree(), attendue("gagne", 2115, 505));
    EXPECT_EQ(f->etat.phase, 1);
    EXPECT_TRUE(f->Menu->isVisible());
}

TEST_F(MurGagnantDeLOrdi, YesStartsANewGameWaitingForTheHuman) {
    // Yes starts a new game: placement phase, Joueur 1 to move, no walls shown and the computer's
    // pawn hidden.
    reponse = true;
    joue_le_coup();
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(f->etat.nb_mur, 0);
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    EXPECT_EQ(murs_visibles(), 0);
    EXPECT_FALSE(f->dessinpion[1]->isVisible());
}

}  // namespace
