/*
 * Tests how the window draws the board for a given size. Each test sets the size in the game
 * state, presses "Jouer" on the setup panel, hides that panel and draws the grid. It then checks
 * the lines, numbers and pictures against a 33-pixel square pitch from the grid origin x_grille,
 * y_grille. verifie_grille checks every size the same way; the other tests pin exact pixels for
 * particular sizes. They also check where pictures sit on a square, which board controls let a
 * click through to the window's surface, and what clearing the board and going back to the setup
 * panel leave shown.
 */
#include "tests/game_window/form1_fixture.h"

namespace {

class DessinDuPlateau : public FenetreDeJeu {
protected:
    // "Jouer" on a board of the given size, then the grid.
    void dessine(int16_t largeur, int16_t hauteur) {
        // The size goes into the state before the setup panel is shown; "Jouer" is then pressed by
        // a click through the window, and hiding the panel and drawing the grid are called
        // directly.
        f->etat.largeur = largeur;
        f->etat.hauteur = hauteur;
        f->affiche_option();
        clique(f->Command3[1]);
        f->efface_option();
        f->affiche_grille();
    }

    // Lines, numbers and what is hidden, for the board now drawn.
    void verifie_grille() {
        // A board of l columns and h rows shows l+1 vertical and h+1 horizontal lines, l top
        // numbers and h left numbers. All thirteen entries of each array are checked, so the
        // unused ones must be hidden: with l = 6, lignevert[0..6] and lettrehaut[0..5] show.
        const int l = f->etat.largeur, h = f->etat.hauteur;
        const int x = f->etat.x_grille, y = f->etat.y_grille;
        for (int i = 0; i <= 12; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f->lignevert[i]->isVisible(), i <= l);
            if (i <= l) {
                // Vertical line i stands at x + 33i and runs down h squares from the grid's top
                // edge.
                EXPECT_EQ(f->lignevert[i]->debut(), QPoint(x + 33 * i, y));
                EXPECT_EQ(f->lignevert[i]->fin(), QPoint(x + 33 * i, y + 33 * h));
            }
            EXPECT_EQ(f->lignehori[i]->isVisible(), i <= h);
            if (i <= h) {
                EXPECT_EQ(f->lignehori[i]->debut(), QPoint(x, y + 33 * i));
                EXPECT_EQ(f->lignehori[i]->fin(), QPoint(x + 33 * l, y + 33 * i));
            }
            EXPECT_EQ(f->lettrehaut[i]->isVisible(), i < l);
            if (i < l) {
                // Top numbers sit in a 33x17 box just above the grid (y - 17); left numbers in a
                // 33x17 box 36 pixels left of the grid and 14 pixels down their row. Each number
                // has a leading space.
                EXPECT_EQ(f->lettrehaut[i]->geometry(), QRect(x + 33 * i, y - 17, 33, 17));
                EXPECT_EQ(f->lettrehaut[i]->text(), QStringLiteral(" %1").arg(i + 1));
            }
            EXPECT_EQ(f->lettregauche[i]->isVisible(), i < h);
            if (i < h) {
                EXPECT_EQ(f->lettregauche[i]->geometry(), QRect(x - 36, y + 33 * i + 14, 33, 17));
                EXPECT_EQ(f->lettregauche[i]->text(), QStringLiteral(" %1").arg(i + 1));
            }
        }
    }
};

TEST_F(DessinDuPlateau, GridOfTheDefaultBoard) {
    dessine(6, 6);
    verifie_grille();
    EXPECT_EQ(f->lignevert[6]->debut(), QPoint(326, 129));
    EXPECT_EQ(f->lignevert[6]->fin(), QPoint(326, 327));
    EXPECT_EQ(f->lettrehaut[5]->pos(), QPoint(293, 112));
    EXPECT_EQ(f->lettregauche[5]->pos(), QPoint(92, 308));
    EXPECT_EQ(f->lettregauche[5]->text(), " 6");
    EXPECT_EQ(f->lettregauche[5]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(DessinDuPlateau, SmallestBoardHidesTheRest) {
    // Drawn over a full grid, so that every hiding step has something to do.
    dessine(12, 12);
    dessine(3, 3);
    verifie_grille();
    EXPECT_EQ(f->lignevert[3]->fin(), QPoint(275, 276));
}

TEST_F(DessinDuPlateau, LargestBoardReachesTheWindowsEdge) {
    dessine(12, 12);
    verifie_grille();
    // On 12x12 the origin is (32, 33): the last line ends at (32 + 396, 33 + 396), top numbers
    // start at y 33 - 17 = 16 and left numbers at x 32 - 36 = -4, past the window's left edge.
    EXPECT_EQ(f->lignehori[12]->fin(), QPoint(428, 429));
    EXPECT_EQ(f->lettrehaut[11]->text(), " 12");
    EXPECT_EQ(f->lettrehaut[0]->y(), 16);
    EXPECT_EQ(f->lettregauche[0]->x(), -4);
}

TEST_F(DessinDuPlateau, WideFlatBoard) {
    dessine(12, 3);
    verifie_grille();
    EXPECT_EQ(f->lignevert[0]->fin().y() - f->lignevert[0]->debut().y(), 99);
    EXPECT_EQ(f->lignehori[0]->fin().x() - f->lignehori[0]->debut().x(), 396);
}

TEST_F(DessinDuPlateau, PicturesSitInsideTheirSquares) {
    dessine(6, 6);
    // The first playing square is numbered 3, and a picture sits one pixel in from its square's
    // corner: (3, 3) gives (128 + 1, 129 + 1), and (8, 8) gives (128 + 165 + 1, 129 + 165 + 1).
    EXPECT_EQ(position_sur_la_case(f->etat, {3, 3}), QPoint(129, 130));
    EXPECT_EQ(position_sur_la_case(f->etat, {8, 8}), QPoint(294, 295));
    f->place_sur_la_case(*f->cible2[0], {4, 5});
    // A mark keeps its 33x33 size and a wall its 32x32 size; both are placed at the same inner
    // corner: (4, 5) gives (162, 196) and (8, 3) gives (294, 130).
    EXPECT_EQ(f->cible2[0]->geometry(), QRect(162, 196, 33, 33));
    f->place_sur_la_case(*f->mur[1], {8, 3});
    EXPECT_EQ(f->mur[1]->geometry(), QRect(294, 130, 32, 32));
}

TEST_F(DessinDuPlateau, ClicksOnMarksAndLinesReachTheWindowButNotOnPicturesOrNumbers) {
    // The board is played by clicks on the window's surface: the help marks
    // and the grid lines over a square must not keep them; a pawn, a wall or
    // a number takes the click, as any image or label does.
    dessine(6, 6);
    f->place_sur_la_case(*f->cible2[0], {4, 3});
    f->place_sur_la_case(*f->aidepion, {4, 3});
    f->place_sur_la_case(*f->mur[1], {5, 3});
    f->place_sur_la_case(*f->dessinpion[0], {6, 3});
    for (QWidget* w : {static_cast<QWidget*>(f->cible2[0]), static_cast<QWidget*>(f->aidepion),
                       static_cast<QWidget*>(f->mur[1]), static_cast<QWidget*>(f->dessinpion[0])})
        w->show();
    // The mark on (4, 3) starts at x 162, so 32 pixels in is x 194, where the line between columns
    // 4 and 5 runs under it.
    const QPoint marque = position_sur_la_case(f->etat, {4, 3}) + QPoint(10, 10);
    const QPoint bord_de_marque =
        position_sur_la_case(f->etat, {4, 3}) + QPoint(32, 10);  // a line under it
    const QPoint sur_une_ligne(f->lignevert[0]->debut().x(), f->etat.y_grille + 100);
    for (QPoint p : {marque, bord_de_marque, sur_une_ligne}) {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
    }
    // All three clicks reached the surface.
    EXPECT_EQ(f->clics_surface, 3);
    for (QWidget* w :
         {static_cast<QWidget*>(f->mur[1]), static_cast<QWidget*>(f->dessinpion[0]),
          static_cast<QWidget*>(f->lettrehaut[2]), static_cast<QWidget*>(f->lettregauche[2])})
        clique(w);
    // The count stays at 3 because clicks on the wall, the pawn and the two numbers never reach
    // the surface.
    EXPECT_EQ(f->clics_surface, 3);
}

TEST_F(DessinDuPlateau, GamePanelShowsBesideTheBoard) {
    dessine(6, 6);
    // The game panel stands right of the board at (456, 8), and the help panel stays hidden.
    f->affiche_panneau();
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_EQ(f->sspanel3->geometry(), QRect(456, 8, 184, 452));
    EXPECT_FALSE(f->sspanel5->isVisible());
}

TEST_F(DessinDuPlateau, ClearingTheBoardLeavesHelpPanelAndMarks) {
    dessine(6, 6);
    f->affiche_panneau();
    for (QWidget* w : {static_cast<QWidget*>(f->dessinpion[0]),
                       static_cast<QWidget*>(f->dessinpion[1]), static_cast<QWidget*>(f->mur[0]),
                       static_cast<QWidget*>(f->mur[142]), static_cast<QWidget*>(f->cible2[3]),
                       static_cast<QWidget*>(f->aidepion), static_cast<QWidget*>(f->sspanel5)})
        w->show();
    // efface_panneau hides the game panel, the grid, every wall and both pawns, and leaves the
    // help marks and the help panel as they were.
    f->efface_panneau();
    EXPECT_FALSE(f->sspanel3->isVisible());
    for (int i = 0; i <= 12; ++i) {
        EXPECT_FALSE(f->lignevert[i]->isVisible() || f->lignehori[i]->isVisible() ||
                     f->lettrehaut[i]->isVisible() || f->lettregauche[i]->isVisible())
            << i;
    }
    for (controle_image* m : f->mur) EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(f->dessinpion[0]->isVisible() || f->dessinpion[1]->isVisible());
    EXPECT_TRUE(f->cible2[3]->isVisible());
    EXPECT_TRUE(f->aidepion->isVisible());
    EXPECT_TRUE(f->sspanel5->isVisible());

    // Back to the setup panel: the marks go, the choices stay.
    f->affiche_option();
    EXPECT_FALSE(f->cible2[3]->isVisible() || f->aidepion->isVisible());
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_EQ(f->Label2[0]->text(), "6");
}

}  // namespace
