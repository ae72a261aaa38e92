/*
 * Tests how controls are placed in their container's units, and the stacking order that empile
 * gives to boxes, buttons and labels.
 */
#include "toolkit/container.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "toolkit/panel_3d.h"
#include "toolkit/picture_box.h"

namespace {

TEST(Placement, TwipsInsideBoxesPixelsOnTheWindow) {
    QWidget fenetre;
    auto* boite = new boite_image(&fenetre);
    auto* dans_la_boite = new QLabel(boite);
    auto* boite3d = new boite_3d(boite, {Qt::gray, {}, {}, Qt::black});
    auto* dans_la_boite3d = new QLabel(boite3d);

    place(*boite, 456, 8, 184, 452);
    EXPECT_EQ(boite->geometry(), QRect(456, 8, 184, 452));
    place(*dans_la_boite, 690, 2100, 128, 111);
    // Inside a picture box the position is given in twips, 15 to a pixel here: 690 / 15 = 46 and
    // 2100 / 15 = 140. The width and height pass unchanged.
    EXPECT_EQ(dans_la_boite->geometry(), QRect(46, 140, 128, 111));
    place(*boite3d, 360, 3240, 129, 113);
    place(*dans_la_boite3d, 1360, 900, 25, 25);
    // A panel inside the box also counts in twips, and positions round to the nearest pixel: 1360
    // / 15 = 90.67 gives 91.
    EXPECT_EQ(dans_la_boite3d->geometry(), QRect(91, 60, 25, 25));

    // Read back in the container's units.
    definit_gauche(*dans_la_boite, 490);
    definit_haut(*dans_la_boite, 2115);
    // The position is kept in pixels: 490 twips rounds to 33 pixels, so gauche reads back 33 × 15
    // = 495, not 490.
    EXPECT_EQ(dans_la_boite->pos(), QPoint(33, 141));
    EXPECT_EQ(gauche(*dans_la_boite), 495);
    EXPECT_EQ(haut(*boite), 8);
}

TEST(Placement, BoxesAndButtonsLieAboveLabels) {
    QWidget fenetre;
    auto* bouton = new QPushButton(&fenetre);
    auto* boite = new boite_image(&fenetre);
    auto* etiquette = new QLabel(&fenetre);
    for (QWidget* w : {static_cast<QWidget*>(bouton), static_cast<QWidget*>(boite),
                       static_cast<QWidget*>(etiquette)})
        w->setGeometry(0, 0, 50, 50);
    // After empile the box covers the button and the button covers the label, whatever their
    // creation order; hiding the top one each time uncovers the next.
    empile(fenetre);
    fenetre.resize(50, 50);
    EXPECT_EQ(fenetre.childAt(10, 10), boite);
    boite->hide();
    EXPECT_EQ(fenetre.childAt(10, 10), bouton);
    bouton->hide();
    EXPECT_EQ(fenetre.childAt(10, 10), etiquette);
}

}  // namespace
