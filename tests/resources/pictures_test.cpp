#include "resources/pictures.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Attendu {
    const char* nom;
    int largeur;
    int hauteur;
};

// Every picture the windows ask for, at the size its place in the layout needs.
constexpr Attendu attendus[] = {
    {"fond", 640, 460},          {"planche", 184, 452},
    {"planche_aide", 184, 452},  {"joueur_1", 136, 31},
    {"joueur_2", 135, 29},       {"nom", 135, 61},
    {"placez_mur", 127, 109},    {"placez_pion", 127, 109},
    {"deplacez_pion", 128, 111}, {"match_nul", 126, 110},
    {"gagne", 126, 109},         {"deplacement", 146, 29},
    {"cavalier", 133, 33},       {"roi", 132, 34},
    {"bouton_aide", 142, 34},    {"bouton_aide_enfonce", 142, 34},
    {"bouton_quitter", 142, 41}, {"bouton_quitter_enfonce", 142, 41},
    {"pion_0", 32, 32},          {"pion_1", 32, 32},
    {"pion_2", 32, 32},          {"pion_3", 32, 32},
    {"pion_4", 32, 32},          {"pion_5", 32, 32},
    {"pion_6", 32, 32},          {"pion_7", 32, 32},
    {"pion_8", 32, 32},          {"pion_9", 32, 32},
    {"pion_10", 32, 32},         {"pion_11", 32, 32},
    {"mur_0", 32, 32},           {"mur_1", 32, 32},
    {"mur_2", 32, 32},           {"mur_3", 32, 32},
    {"mur_4", 32, 32},           {"aide_oui", 32, 32},
    {"aide_non", 32, 32},        {"disque_jaune", 32, 32},
    {"icone", 32, 32},           {"eclair", 32, 32},
    {"icone_info", 32, 32},      {"logo", 32, 32},
};

// How many different colours (alpha included) the picture holds.
int nombre_de_couleurs(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> couleurs;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) couleurs.insert(argb.pixel(x, y));
    }
    return int(couleurs.size());
}

TEST(Pictures, TheLoaderKnowsExactlyTheExpectedNames) {
    QStringList attendus_noms;
    for (const Attendu& a : attendus) attendus_noms << QString::fromLatin1(a.nom);
    EXPECT_EQ(images::noms(), attendus_noms);
}

TEST(Pictures, EachLoadsAtItsSizeWithRealContentAndIsRenderedOnce) {
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.nom);
        const QString nom = QString::fromLatin1(a.nom);
        const QSize taille(a.largeur, a.hauteur);
        EXPECT_EQ(images::taille(nom), taille);

        const QPixmap& pixmap = images::image(nom);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), taille);
        // Drawn pictures have shading and anti-aliased edges: a handful of
        // colours at least, never one flat colour or an empty image.
        EXPECT_GE(nombre_de_couleurs(pixmap.toImage()), 8);

        const QPixmap& encore = images::image(nom);
        EXPECT_EQ(&encore, &pixmap);
        EXPECT_EQ(encore.cacheKey(), pixmap.cacheKey());
    }
}

TEST(Pictures, TheBackgroundPanelsAndSignsAreOpaque) {
    // They lie over the stone and the plank like the framed bitmaps they
    // stand for: nothing of what lies under them may show through.
    for (const Attendu& a : attendus) {
        if (a.largeur == 32) continue;  // icons may have see-through parts
        SCOPED_TRACE(a.nom);
        const QImage image = images::image(QString::fromLatin1(a.nom)).toImage();
        int transparents = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) transparents += qAlpha(image.pixel(x, y)) < 255;
        }
        EXPECT_EQ(transparents, 0);
    }
}

TEST(PicturesDeathTest, AnUnknownNameIsAProgrammingError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(images::image(QStringLiteral("licorne")), "licorne");
}

}  // namespace
