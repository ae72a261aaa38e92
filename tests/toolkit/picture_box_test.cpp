/*
 * Checks that a picture box or an image control takes its picture's size only when built to, and
 * that taking another control's picture shares it.
 */
#include "toolkit/picture_box.h"

#include <QPixmap>
#include <gtest/gtest.h>

#include "toolkit/image_control.h"

namespace {

QPixmap dessin(int l, int h) {
    QPixmap p(l, h);
    p.fill(Qt::red);
    return p;
}

TEST(BoiteImage, SizedToItsPictureTakesEachNewSize) {
    boite_image source(nullptr, false);
    source.resize(10, 10);
    source.definit_image(dessin(126, 109));
    // Built with false, the source keeps the size it was given even with a larger picture.
    EXPECT_EQ(source.size(), QSize(10, 10));

    boite_image fente(nullptr, true);
    fente.definit_image(dessin(128, 111));
    EXPECT_EQ(fente.size(), QSize(128, 111));
    fente.prend_image_de(source);
    EXPECT_EQ(fente.size(), QSize(126, 109));
    // The source keeps its picture, and both show the same one.
    EXPECT_EQ(fente.image().cacheKey(), source.image().cacheKey());
    EXPECT_FALSE(source.image().isNull());
}

TEST(ControleImage, SizedToItsPictureOnlyWhenAsked) {
    controle_image pion(nullptr, {false, true});
    pion.resize(33, 33);
    controle_image choix(nullptr, {true, false});
    choix.resize(36, 36);
    choix.definit_image(dessin(32, 32));
    pion.prend_image_de(choix);
    // The style {false, true} sizes pion to the picture it takes, while choix, with {true, false},
    // keeps its 36 by 36.
    EXPECT_EQ(pion.size(), QSize(32, 32));
    EXPECT_EQ(choix.size(), QSize(36, 36));
    EXPECT_EQ(pion.image().cacheKey(), choix.image().cacheKey());
}

}  // namespace
