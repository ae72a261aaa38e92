/*
 * Tests that a line's end points are set and read in its container's units, and that drawing it
 * inks exactly the pixels between them.
 */
#include "toolkit/line.h"

#include <QImage>
#include <gtest/gtest.h>

#include "toolkit/picture_box.h"

namespace {

TEST(Ligne, EndPointsInTheContainersUnits) {
    QWidget fenetre;
    fenetre.resize(640, 460);
    ligne sur_la_fenetre(&fenetre);
    sur_la_fenetre.definit_extremites(128, 129, 128, 327);
    EXPECT_EQ(sur_la_fenetre.debut(), QPoint(128, 129));
    EXPECT_EQ(sur_la_fenetre.fin(), QPoint(128, 327));

    boite_image boite(&fenetre);
    ligne dans_la_boite(&boite);
    dans_la_boite.definit_extremites(6120, 600, 3480, 120);
    // Inside a picture box the end points are twips: 6120 / 15 = 408, 600 / 15 = 40, 3480 / 15 =
    // 232, 120 / 15 = 8.
    EXPECT_EQ(dans_la_boite.debut(), QPoint(408, 40));
    EXPECT_EQ(dans_la_boite.fin(), QPoint(232, 8));
}

TEST(Ligne, DrawsBothEndPointsAndNothingElse) {
    QWidget fenetre;
    fenetre.resize(20, 20);
    fenetre.setAutoFillBackground(true);
    fenetre.setPalette(QPalette(Qt::white));
    ligne l(&fenetre);
    l.definit_extremites(5, 2, 5, 12);
    const QImage image = fenetre.grab().toImage();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Both ends, (5, 2) and (5, 12), must be black; any other black pixel fails, and so
            // does any pixel missing from the line.
            const bool sur_la_ligne = x == 5 && y >= 2 && y <= 12;
            EXPECT_EQ(image.pixelColor(x, y) == QColor(Qt::black), sur_la_ligne) << x << "," << y;
        }
    }
}

}  // namespace
