// Writes one contact sheet of every picture, at its size, with its name under
// it, for review.
//
//   tarvel_contact_sheet [file.png [scale [name prefix...]]]
// The default file is contact_sheet.png in the build folder; a scale of 2 to 8
// enlarges the sheet (pixel by pixel) to look at the small icons; prefixes
// keep only the pictures whose names start with one of them.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include "resources/pictures.h"

namespace {

constexpr int largeur_sheet_px = 1000;  // of the written file, whatever the scale
constexpr int marge = 12;
constexpr int hauteur_nom = 16;

QFont police_noms() {
    QFont police("Liberation Sans");
    police.setPixelSize(11);
    return police;
}

int largeur_nom(const QString& nom) {
    return QFontMetrics(police_noms()).horizontalAdvance(nom) + 4;
}

QImage feuille(const QStringList& prefixes, int largeur_feuille) {
    QStringList noms;
    for (const QString& nom : images::noms()) {
        const bool garde = prefixes.isEmpty() || std::any_of(prefixes.begin(), prefixes.end(),
                                                             [&nom](const QString& prefixe) {
                                                                 return nom.startsWith(prefixe);
                                                             });
        if (garde) noms << nom;
    }

    // Place the pictures in rows, left to right.
    struct Place {
        QString nom;
        QPoint coin;
    };
    QList<Place> places;
    int x = marge, y = marge, hauteur_rangee = 0;
    for (const QString& nom : noms) {
        const QSize t = images::taille(nom);
        const int largeur_case = std::max(t.width(), largeur_nom(nom));
        if (x + largeur_case + marge > largeur_feuille) {
            x = marge;
            y += hauteur_rangee + hauteur_nom + marge;
            hauteur_rangee = 0;
        }
        places.append({nom, QPoint(x, y)});
        x += largeur_case + marge;
        hauteur_rangee = std::max(hauteur_rangee, t.height());
    }
    const int hauteur = y + hauteur_rangee + hauteur_nom + marge;

    int largeur = 0;
    for (const Place& place : places) {
        largeur = std::max(largeur, place.coin.x() + std::max(images::taille(place.nom).width(),
                                                              largeur_nom(place.nom)));
    }
    QImage image(largeur + marge, hauteur, QImage::Format_RGB32);
    image.fill(QColor(236, 236, 230));
    QPainter p(&image);
    p.setFont(police_noms());
    for (const Place& place : places) {
        const QPixmap& pixmap = images::image(place.nom);
        p.drawPixmap(place.coin, pixmap);
        p.setPen(QColor(40, 40, 40));
        p.drawText(QRect(place.coin.x(), place.coin.y() + pixmap.height() + 2,
                         std::max(pixmap.width(), largeur_nom(place.nom)), hauteur_nom),
                   Qt::AlignLeft | Qt::AlignTop, place.nom);
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString chemin = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(TARVEL_BUILD_DIR "/contact_sheet.png");
    const int echelle = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 8) : 1;

    QStringList prefixes;
    for (int i = 3; i < argc; ++i) prefixes << QString::fromLocal8Bit(argv[i]);

    QImage image = feuille(prefixes, largeur_sheet_px / echelle);
    if (echelle > 1)
        image = image.scaled(image.size() * echelle, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!image.save(chemin, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        return 1;
    }
    std::printf("%s\n", qPrintable(chemin));
    return 0;
}
