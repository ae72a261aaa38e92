#include "tests/game_window/game_fixture.h"

namespace {

class TourHumain : public PartieDansLaFenetre {};

TEST_F(TourHumain, SquareUnderThePointer) {
    joue(6, 6);  // x_grille 128, y_grille 129
    ASSERT_EQ(f->etat.x_grille, 128);
    ASSERT_EQ(f->etat.y_grille, 129);
    struct cas {
        float coordonnee;
        int16_t colonne;  // -1: outside the grid
    };
    // The grid line at 128 + 33k belongs to the square on its right; the
    // last line (326) lies outside.
    const cas colonnes[] = {{127, -1}, {128, 3}, {160, 3},    {160.5f, 3},
                            {161, 4},  {325, 8}, {325.9f, 8}, {326, -1}};
    for (const cas& c : colonnes) {
        f->Form_MouseMove(0, 0, c.coordonnee, 200);
        const int16_t ligne = c.colonne < 0 ? -1 : 5;
        EXPECT_EQ(f->etat.case_souris, (type_pos{c.colonne, ligne})) << "X " << c.coordonnee;
    }
    // The same rule on the rows, one pixel further down.
    const cas lignes[] = {{128, -1}, {129, 3}, {161, 3}, {162, 4}, {326, 8}, {327, -1}};
    for (const cas& c : lignes) {
        f->Form_MouseMove(0, 0, 200, c.coordonnee);
        const int16_t colonne = c.colonne < 0 ? -1 : 5;
        EXPECT_EQ(f->etat.case_souris, (type_pos{colonne, c.colonne})) << "Y " << c.coordonnee;
    }
}

TEST_F(TourHumain, ThePointerMovingOverTheBoardIsHeard) {
    joue(6, 6);
    QTest::mouseMove(f->windowHandle(), QPoint(161, 200));
    EXPECT_EQ(f->etat.case_souris, (type_pos{4, 5}));
    QTest::mouseMove(f->windowHandle(), QPoint(20, 20));
    EXPECT_EQ(f->etat.case_souris, (type_pos{-1, -1}));
}

// Two humans on the default board, king moves, from "Jouer" to a win.
TEST_F(TourHumain, TwoHumansPlayAWholeGameWithTheMouse) {
    f->text1[0]->setText("Anne");
    f->text1[1]->setText("<b>Bruno");  // shown as typed
    clique(f->Command2[9]);            // wall picture 4
    joue(6, 6);

    EXPECT_FALSE(f->Menu->isVisible());
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_EQ(f->Picture4[0]->image().cacheKey(), cle("roi"));
    EXPECT_EQ(murs_visibles(), 0);
    for (const controle_image* m : f->mur) EXPECT_EQ(m->image().cacheKey(), cle("mur_4"));

    struct pas_de_jeu {
        type_pos clic;
        int16_t phase, joueur;  // after the click
        invite montree;
        const char* nom;       // Label7
        const char* petite;    // the small picture in the prompt slot
        const char* banniere;  // aff_joueur(0)
    };
    const invite placez_pion = attendue("placez_pion", 2115);
    const invite deplacez = attendue("deplacez_pion", 2100);
    const invite placez_mur = attendue("placez_mur", 2115);
    // Joueur 2 is walled in at (8, 8) by Joueur 1's third wall.
    const pas_de_jeu partie[] = {
        {{3, 3}, 0, 1, placez_pion, "<b>Bruno", "pion_1", "joueur_2"},
        {{8, 8}, 1, 0, deplacez, "Anne", "pion_0", "joueur_1"},
        {{4, 4}, 2, 0, placez_mur, "Anne", "mur_4", "joueur_1"},
        {{7, 7}, 1, 1, deplacez, "<b>Bruno", "pion_1", "joueur_2"},
        {{8, 7}, 2, 1, placez_mur, "<b>Bruno", "mur_4", "joueur_2"},
        {{3, 8}, 1, 0, deplacez, "Anne", "pion_0", "joueur_1"},
        {{5, 5}, 2, 0, placez_mur, "Anne", "mur_4", "joueur_1"},
        {{7, 8}, 1, 1, deplacez, "<b>Bruno", "pion_1", "joueur_2"},
        {{8, 8}, 2, 1, placez_mur, "<b>Bruno", "mur_4", "joueur_2"},
        {{3, 7}, 1, 0, deplacez, "Anne", "pion_0", "joueur_1"},
        {{4, 4}, 2, 0, placez_mur, "Anne", "mur_4", "joueur_1"},
    };
    EXPECT_EQ(invite_montree(), placez_pion);
    EXPECT_EQ(f->Label7->text(), "Anne");
    EXPECT_EQ(f->Label7->textFormat(), Qt::PlainText);
    for (const pas_de_jeu& p : partie) {
        SCOPED_TRACE(testing::Message() << "click on (" << p.clic.X << ", " << p.clic.Y << ")");
        clique_case(p.clic);
        EXPECT_EQ(f->etat.phase, p.phase);
        EXPECT_EQ(f->etat.joueur_courant, p.joueur);
        EXPECT_EQ(invite_montree(), p.montree);
        EXPECT_EQ(f->Label7->text(), p.nom);
        EXPECT_EQ(f->Image1[3]->image().cacheKey(), cle(p.petite));
        EXPECT_EQ(f->aff_joueur[0]->image().cacheKey(), cle(p.banniere));
    }
    EXPECT_EQ(f->etat.nb_mur, 4);
    EXPECT_TRUE(questions.empty());
    const QPoint pion1 = f->dessinpion[0]->pos();
    EXPECT_EQ(pion1, QPoint(128 + 33 + 1, 129 + 33 + 1));  // on (4, 4)

    // The last wall closes (8, 8): Joueur 1 has won. The switches in force
    // go into the loser's record, the winner's come back.
    f->etat.etat_aide = {false, true, false};
    f->etat.pion[0].aide_dep = -1;
    bool panneau_de_jeu_a_la_question = false;
    std::array<int16_t, 4> interrupteurs_a_la_question{};
    a_la_question = [&](const QString&) {
        panneau_de_jeu_a_la_question = f->sspanel3->isVisible();
        const auto& p = f->etat.pion;
        interrupteurs_a_la_question = {p[0].aide_dep, p[0].aide_dec, p[1].aide_dep, p[1].aide_dec};
    };
    clique_case({8, 7});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_TRUE(panneau_de_jeu_a_la_question);
    EXPECT_EQ(interrupteurs_a_la_question, (std::array<int16_t, 4>{-1, 0, 0, -1}));
    EXPECT_EQ(f->etat.etat_aide, (std::array<bool, 3>{true, false, false}));
    EXPECT_TRUE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(invite_montree(), attendue("gagne", 2115, 505));
    EXPECT_EQ(f->Label7->text(), "Anne");
    EXPECT_EQ(f->Image1[3]->image().cacheKey(), cle("pion_0"));
    EXPECT_EQ(f->aff_joueur[0]->image().cacheKey(), cle("joueur_1"));
    EXPECT_EQ(f->mur[5]->pos(), QPoint(128 + 5 * 33 + 1, 129 + 4 * 33 + 1));

    // No: the setup panel, with both players' saved switches cleared.
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_FALSE(f->sspanel3->isVisible());
    EXPECT_EQ(murs_visibles(), 0);
    EXPECT_FALSE(f->dessinpion[0]->isVisible());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f->etat.pion[i].aide_dep, 0);
        EXPECT_EQ(f->etat.pion[i].aide_dec, 0);
    }
    EXPECT_EQ(f->BoutonAide[0]->image().cacheKey(), cle("aide_oui"));  // still shows the switch
}

TEST_F(TourHumain, YesAfterAWinStartsANewGameUnderThePlacingPrompt) {
    joue(6, 6);
    clique_case({3, 3});
    clique_case({8, 8});
    pose_position({"1.....",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   "...##2"});
    f->etat.tableau[8][7] = false;
    clique_case({4, 4});
    reponse = true;
    clique_case({7, 7});  // (8, 8) has no free neighbour left
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_EQ(f->etat.nb_mur, 0);
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_FALSE(f->Menu->isVisible());
    EXPECT_EQ(murs_visibles(), 0);
    EXPECT_FALSE(f->dessinpion[0]->isVisible() || f->dessinpion[1]->isVisible());
    // The new game's first wall is mur(1) again.
    clique_case({3, 3});
    clique_case({8, 8});
    clique_case({4, 4});
    clique_case({6, 6});
    EXPECT_TRUE(f->mur[1]->isVisible());
    EXPECT_EQ(f->mur[1]->pos(), QPoint(128 + 3 * 33 + 1, 129 + 3 * 33 + 1));
}

// Clicks that the phase does not allow change nothing.
TEST_F(TourHumain, RefusedClicksChangeNothing) {
    joue(6, 6);
    clique_case({3, 3});
    auto instantane = [this] {
        return std::tuple(f->etat.phase, f->etat.joueur_courant, f->etat.nb_mur,
                          dessine_plateau(f->etat.tableau, f->etat.regles()),
                          f->Picture2[0]->image().cacheKey(), f->dessinpion[0]->pos(),
                          f->dessinpion[1]->isVisible());
    };
    // The one-pixel grid line left of and above the placed pawn, the only
    // part of its square that its picture does not cover.
    const auto avant_placement = instantane();
    clique_fenetre({128, 129});
    clique_fenetre({140, 129});
    EXPECT_EQ(f->etat.case_souris, (type_pos{3, 3}));
    EXPECT_EQ(instantane(), avant_placement);

    clique_case({6, 6});  // Joueur 2 placed; Joueur 1 moves from (3, 3)
    const auto avant_deplacement = instantane();
    clique_fenetre({128, 140});            // Joueur 1's own square
    clique_case({5, 5});                   // two squares away
    clique_fenetre({128 + 99, 140 + 99});  // Joueur 2's square
    EXPECT_EQ(instantane(), avant_deplacement);

    clique_case({4, 4});
    const auto avant_mur = instantane();
    clique_fenetre({128 + 33, 129 + 33});  // a pawn's square
    clique_fenetre({128 + 99, 129 + 99});
    EXPECT_EQ(instantane(), avant_mur);
    clique_case({5, 5});
    clique_case({6, 5});  // Joueur 2 moves
    const auto avant_mur_sur_mur = instantane();
    clique_fenetre({128 + 66, 129 + 80});  // the wall on (5, 5)
    EXPECT_EQ(instantane(), avant_mur_sur_mur);

    // Outside the grid: not even the game panel comes back.
    f->sspanel3->hide();
    f->sspanel5->show();
    clique_fenetre({127, 200});
    EXPECT_TRUE(f->sspanel5->isVisible());
    EXPECT_EQ(instantane(), avant_mur_sur_mur);
}

TEST_F(TourHumain, KnightMovesAcceptOnlyAJump) {
    joue(6, 6, 0, 0, true);
    clique_case({3, 3});
    clique_case({8, 8});
    clique_case({4, 4});  // a king's step
    EXPECT_EQ(f->etat.phase, 1);
    clique_case({4, 5});
    EXPECT_EQ(f->etat.phase, 2);
    EXPECT_EQ(f->etat.pion[0].pos, (type_pos{4, 5}));
    EXPECT_TRUE(f->etat.tableau[3][3]);
}

TEST_F(TourHumain, ABoardClickBringsTheGamePanelBackAndActs) {
    joue(6, 6);
    clique_case({3, 3});
    clique_case({8, 8});
    clique_case({4, 4});
    f->sspanel3->hide();
    f->sspanel5->show();
    clique_case({6, 6});
    EXPECT_FALSE(f->sspanel5->isVisible());
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_EQ(f->etat.nb_mur, 1);
    EXPECT_FALSE(f->etat.tableau[6][6]);
}

TEST_F(TourHumain, AMoveHidesEveryHelpMark) {
    joue(6, 6);
    clique_case({3, 3});
    clique_case({8, 8});
    f->etat.etat_aide = {true, true, false};
    f->affiche_aide_dep(f->etat.pion[0].pos);
    f->affiche_aide_choix();
    ASSERT_TRUE(f->cible2[0]->isVisible() && f->aidepion->isVisible());
    clique_case({4, 4});
    for (const forme* m : f->cible2) EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(f->aidepion->isVisible());
}

}  // namespace
