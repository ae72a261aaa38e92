/*
 * Tests of the game window's setup panel, run through the FenetreDeJeu fixture. Each test clicks
 * controls with clique and then checks two things: the game state in f->etat and what the panel's
 * widgets show. Pictures are compared by cache key against cle of a picture name, so each check
 * holds a picture, not only a number. The quit tests watch the fixture's question log and fins
 * counter, and one death test makes the real quit path run in a child process.
 */
#include <cstdlib>
#include <string>

#include <QTest>

#include "tests/game_window/form1_fixture.h"

namespace {

TEST_F(FenetreDeJeu, AfterLoadTheSetupPanelShowsTheDefaults) {
    const etat_jeu& e = f->etat;
    EXPECT_EQ(e.largeur, 6);
    EXPECT_EQ(e.hauteur, 6);
    EXPECT_FALSE(e.cavalier);
    EXPECT_EQ(e.taille_case, 33);
    EXPECT_EQ(e.x_grille, 0);
    EXPECT_EQ(e.y_grille, 0);
    EXPECT_EQ(e.phase, 0);
    EXPECT_EQ(e.joueur_courant, 0);
    EXPECT_FALSE(e.fin_partie);
    EXPECT_EQ(e.case_souris, (type_pos{0, 0}));
    EXPECT_EQ(e.max_dessin_pion, 11);
    EXPECT_EQ(e.max_dessin_mur, 4);
    for (int i = 0; i < 4; ++i) {
        const type_pion& p = e.pion[i];
        // Only index 1 starts on picture 1 and only index 3 starts at level 3; every other picture
        // and level is 0.
        EXPECT_EQ(p.num_dessin, i == 1 ? 1 : 0) << i;
        EXPECT_EQ(p.niveau, i == 3 ? 3 : 0) << i;
        EXPECT_EQ(p.aide_dep, 0);
        EXPECT_EQ(p.aide_dec, 0);
    }
    EXPECT_FALSE(e.etat_aide[0] || e.etat_aide[1]);

    EXPECT_EQ(f->Command1[0]->text(), "Humain");
    EXPECT_EQ(f->Command1[1]->text(), "Humain");
    EXPECT_EQ(f->Command1[2]->text(), "Roi");
    EXPECT_EQ(f->Label2[0]->text(), "6");
    EXPECT_EQ(f->Label2[1]->text(), "6");
    EXPECT_EQ(f->text1[0]->text(), "Joueur 1");
    EXPECT_EQ(f->text1[1]->text(), "Joueur 2");
    EXPECT_EQ(f->Image1[0]->image().cacheKey(), cle("pion_0"));
    EXPECT_EQ(f->Image1[1]->image().cacheKey(), cle("pion_1"));
    EXPECT_EQ(f->Image1[2]->image().cacheKey(), cle("mur_0"));

    // Only the setup panel shows, over the whole client area.
    EXPECT_TRUE(f->Menu->isVisible());
    // The panel covers the client area from the origin, 641 by 465 pixels.
    EXPECT_EQ(f->Menu->geometry(), QRect(0, 0, 641, 465));
    EXPECT_EQ(f->Menu->image().cacheKey(), cle("fond"));
    for (boite_image* panneau : {f->sspanel3, f->sspanel5}) {
        EXPECT_FALSE(panneau->isVisible());
        EXPECT_EQ(panneau->pos(), QPoint(456, 8));
    }
    // Every direct child other than Menu must be hidden; a failure names the widget's class.
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != f->Menu) {
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
        }
    }
}

// Each click raises the level by one modulo 5. From 0 ("Humain"), five clicks give 1, 2, 3, 4, 0,
// with captions "Ordi  1" to "Ordi  4" and then "Humain".
TEST_F(FenetreDeJeu, KindButtonsCycleThroughTheLevels) {
    const QStringList legendes{"Ordi  1", "Ordi  2", "Ordi  3", "Ordi  4", "Humain"};
    for (int16_t joueur : {0, 1}) {
        for (int k = 0; k < 5; ++k) {
            clique(f->Command1[joueur]);
            EXPECT_EQ(f->Command1[joueur]->text(), legendes[k]);
            EXPECT_EQ(f->etat.pion[joueur].niveau, (k + 1) % 5);
        }
    }
    // Both players are back at 0 here; a click on Joueur 2's button must leave Joueur 1's level
    // and caption alone.
    clique(f->Command1[1]);
    EXPECT_EQ(f->etat.pion[0].niveau, 0);
    EXPECT_EQ(f->Command1[0]->text(), "Humain");
}

TEST_F(FenetreDeJeu, MovementButtonTogglesKingAndKnight) {
    clique(f->Command1[2]);
    EXPECT_EQ(f->Command1[2]->text(), "Cavalier");
    EXPECT_TRUE(f->etat.cavalier);
    clique(f->Command1[2]);
    EXPECT_EQ(f->Command1[2]->text(), "Roi");
    EXPECT_FALSE(f->etat.cavalier);
}

TEST_F(FenetreDeJeu, BoardSizeStaysWithinThreeAndTwelve) {
    // Holds the Command2 indexes of the "+" and "-" buttons, the Label2 index and a pointer to the
    // dimension's field, so one loop covers width (4, 5, label 0) and height (6, 7, label 1).
    struct cas {
        int plus, moins, etiquette;
        int16_t etat_jeu::*taille;
    };
    for (const cas c : {cas{4, 5, 0, &etat_jeu::largeur}, cas{6, 7, 1, &etat_jeu::hauteur}}) {
        // Trace from 6: one "+" gives 7, five more give 12, and another stays at 12; nine "-" give
        // 3, and another stays at 3.
        clique(f->Command2[c.plus]);
        EXPECT_EQ(f->etat.*c.taille, 7);
        EXPECT_EQ(f->Label2[c.etiquette]->text(), "7");
        clique(f->Command2[c.plus], 5);
        EXPECT_EQ(f->etat.*c.taille, 12);
        clique(f->Command2[c.plus]);
        EXPECT_EQ(f->etat.*c.taille, 12);
        EXPECT_EQ(f->Label2[c.etiquette]->text(), "12");
        clique(f->Command2[c.moins], 9);
        EXPECT_EQ(f->etat.*c.taille, 3);
        clique(f->Command2[c.moins]);
        EXPECT_EQ(f->etat.*c.taille, 3);
        EXPECT_EQ(f->Label2[c.etiquette]->text(), "3");
    }
}

TEST_F(FenetreDeJeu, PawnPicturesWrapAroundAndSkipTheOtherPlayers) {
    struct cas {
        int16_t depart_1, depart_2;
        int bouton;  // Command2 index
        int16_t joueur, attendu;
    };
    // Command2 0 and 1 are Joueur 1's "+" and "-"; 2 and 3 are Joueur 2's "-" and "+". Pictures
    // run 0 to 11. The last row is a plain step from 5 to 6.
    const cas table[] = {
        {0, 1, 0, 0, 2},   // Joueur 1 "+" skips Joueur 2's picture
        {0, 1, 2, 1, 11},  // Joueur 2 "-" wraps and skips Joueur 1's 0
        {11, 0, 0, 0, 1},  // Joueur 1 "+" wraps past 0, which Joueur 2 holds
        {5, 4, 1, 0, 3},   // Joueur 1 "-" skips 4
        {3, 11, 3, 1, 0},  // Joueur 2 "+" wraps to 0
        {2, 5, 3, 1, 6},
    };
    for (const cas& c : table) {
        f->etat.pion[0].num_dessin = c.depart_1;
        f->etat.pion[1].num_dessin = c.depart_2;
        clique(f->Command2[c.bouton]);
        EXPECT_EQ(f->etat.pion[c.joueur].num_dessin, c.attendu) << c.bouton;
        EXPECT_EQ(f->Image1[c.joueur]->image().cacheKey(),
                  cle(QStringLiteral("pion_%1").arg(c.attendu)));
        // The other player's picture must not move.
        EXPECT_EQ(f->etat.pion[1 - c.joueur].num_dessin, c.joueur == 0 ? c.depart_2 : c.depart_1);
    }
}

TEST_F(FenetreDeJeu, WallPictureWrapsAround) {
    // Command2 9 steps the wall picture down and 8 steps it up, over 0 to 4: from 0, one "-" wraps
    // to 4; from 4, one "+" wraps to 0; three more "+" give 3.
    clique(f->Command2[9]);
    EXPECT_EQ(f->etat.pion[pion_mur].num_dessin, 4);
    EXPECT_EQ(f->Image1[2]->image().cacheKey(), cle("mur_4"));
    clique(f->Command2[8]);
    EXPECT_EQ(f->etat.pion[pion_mur].num_dessin, 0);
    EXPECT_EQ(f->Image1[2]->image().cacheKey(), cle("mur_0"));
    clique(f->Command2[8], 3);
    EXPECT_EQ(f->Image1[2]->image().cacheKey(), cle("mur_3"));
}

TEST_F(FenetreDeJeu, PlayComputesTheGridOriginAndGivesThePawnsTheirPictures) {
    // x from the width, y from the height, 3 to 12 squares.
    const int16_t x[] = {176, 160, 144, 128, 112, 96, 80, 64, 48, 32};
    const int16_t y[] = {177, 161, 145, 129, 113, 97, 81, 65, 49, 33};
    clique(f->Command2[3]);  // Joueur 2 on picture 2
    for (int16_t t = 3; t <= 12; ++t) {
        f->etat.largeur = t;
        // The height runs 12 down to 3 while the width runs 3 up to 12, so y is looked up by
        // height - 3, which is 12 - t. For t = 3: x is 176 and y[9] is 33.
        f->etat.hauteur = static_cast<int16_t>(15 - t);
        f->efface_panneau();  // back to the setup panel after each start
        f->affiche_option();
        // Command3[1] starts the game and sets the grid origin.
        clique(f->Command3[1]);
        EXPECT_EQ(f->etat.x_grille, x[t - 3]) << t;
        EXPECT_EQ(f->etat.y_grille, y[12 - t]) << t;
    }
    // Joueur 1 kept picture 0; Joueur 2's pawn uses the picture 2 chosen before the loop.
    EXPECT_EQ(f->dessinpion[0]->image().cacheKey(), cle("pion_0"));
    EXPECT_EQ(f->dessinpion[1]->image().cacheKey(), cle("pion_2"));
    EXPECT_EQ(f->dessinpion[0]->size(), QSize(32, 32));
}

TEST_F(FenetreDeJeu, QuitAnsweredNoChangesNothing) {
    // Answer No: one question is asked, nothing ends, and both the window and the panel stay up.
    clique(f->Command3[0]);
    EXPECT_EQ(questions, QStringList{"Etes vous sûre de vouloir quitter?"});
    EXPECT_EQ(fins, 0);
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(FenetreDeJeu, QuitAnsweredYesEndsTheProgram) {
    reponse = true;
    clique(f->Command3[0]);
    EXPECT_EQ(fins, 1);
}

TEST_F(FenetreDeJeu, TitleBarCloseEndsTheProgram) {
    // Closing from the title bar ends the program without asking.
    f->close();
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(questions.isEmpty());
}

// The statement exits with code 1 if the click ever returns, so an exit code of 0 proves that the
// quit handler ended the process during the click. The threadsafe style starts the child as a new
// run of the test binary.
TEST(FenetreDeJeuDeathTest, QuitAnsweredYesEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#if defined(__SANITIZE_ADDRESS__)
    // The child, started anew, ends through the leak check, which knows the
    // system libraries' blocks by their functions: these show only in full
    // stacks.
    const char* options = std::getenv("ASAN_OPTIONS");
    // The option is appended to any options already set, with a colon separator only when those
    // are non-empty.
    const std::string avec_piles_completes =
        (options && *options ? std::string(options) + ":" : std::string()) +
        "fast_unwind_on_malloc=0";
    // Overwrites the variable so that the child started afterwards inherits it.
    setenv("ASAN_OPTIONS", avec_piles_completes.c_str(), 1);
#endif
    EXPECT_EXIT(
        {
            Form1 f;
            f.services.question_oui_non = [](QWidget*, const QString&) { return true; };
            f.show();
            f.Command3[0]->click();
            std::fputs("the handler went on", stderr);
            std::exit(1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FenetreDeJeu, ClicksAndMovesOnTheSetupPanelDoNotReachTheSurface) {
    // Points inside labels, pictures, sub-panels and the panel itself; each gets a mouse move and
    // a click at (2, 2) of the widget.
    QWidget* cibles[] = {f->Label1[0], f->Label1[2], f->Label2[0],   f->Image1[0],   f->Image1[2],
                         f->Image9,    f->Label3,    f->SSPanel1[1], f->SSPanel2[2], f->Menu};
    for (QWidget* w : cibles) {
        QTest::mouseMove(f->windowHandle(), w->mapTo(f.get(), QPoint(2, 2)));
        clique(w, QPoint(2, 2));
    }
    EXPECT_EQ(f->clics_surface, 0);
    EXPECT_EQ(f->mouvements_surface, 0);

    // Without the panel, the same places are the window's surface.
    f->efface_option();
    clique(f->Label3);
    EXPECT_EQ(f->clics_surface, 1);
    EXPECT_GT(f->mouvements_surface, 0);
}

TEST_F(FenetreDeJeu, NamesAreRefusedBeyondTenCharactersAndShownAsTyped) {
    zone_texte* nom = f->text1[0];
    clique(nom);
    nom->selectAll();
    // Fourteen characters are typed but only the first ten are kept.
    QTest::keyClicks(nom, "Abcdefghijklmn");
    EXPECT_EQ(nom->text(), "Abcdefghij");
    nom->selectAll();
    // Markup-like text stays literal in both the stored and the shown text.
    QTest::keyClicks(nom, "<i>A&B</i>");
    EXPECT_EQ(nom->text(), "<i>A&B</i>");
    EXPECT_EQ(nom->displayText(), "<i>A&B</i>");
    nom->selectAll();
    // Delete on a full selection leaves an empty name.
    QTest::keyClick(nom, Qt::Key_Delete);
    EXPECT_EQ(nom->text(), "");
}

}  // namespace
