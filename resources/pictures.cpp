#include "resources/pictures.h"

#include <map>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "resources/picture_table.h"

namespace images {

namespace {

const fiche_image* cherche(const QString& nom) {
    for (const fiche_image& s : table_images()) {
        if (nom == QLatin1String(s.nom)) return &s;
    }
    qFatal("images: no picture is called \"%s\"", qPrintable(nom));
    return nullptr;
}

QImage rend(const fiche_image& s) {
    QImage image(s.largeur, s.hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    // Every source is built into the program: one that does not load is a
    // fault of the build, never of the user's machine.
    if (s.png) {
        const QImage fond(QString::fromLatin1(s.png));
        if (fond.isNull()) qFatal("images: cannot read %s", s.png);
        peintre.drawImage(0, 0, fond);
    }
    if (s.svg) {
        QSvgRenderer svg(QString::fromLatin1(s.svg));
        if (!svg.isValid()) qFatal("images: cannot read %s", s.svg);
        svg.render(&peintre, QRectF(0, 0, s.largeur, s.hauteur));
    }
    return image;
}

// The rendered pictures. A std::map keeps the references that image() hands
// out valid while others are added.
std::map<QString, QPixmap>& cache() {
    static std::map<QString, QPixmap> pixmaps;
    return pixmaps;
}

void vide_cache() { cache().clear(); }

}  // namespace

const QPixmap& image(const QString& nom) {
    std::map<QString, QPixmap>& pixmaps = cache();
    // Pixmaps belong to the application object: let them go with it.
    if (pixmaps.empty()) qAddPostRoutine(vide_cache);
    auto trouve = pixmaps.find(nom);
    if (trouve == pixmaps.end()) {
        trouve = pixmaps.emplace(nom, QPixmap::fromImage(rend(*cherche(nom)))).first;
    }
    return trouve->second;
}

QSize taille(const QString& nom) {
    const fiche_image* s = cherche(nom);
    return QSize(s->largeur, s->hauteur);
}

QStringList noms() {
    QStringList liste;
    for (const fiche_image& s : table_images()) liste << QString::fromLatin1(s.nom);
    return liste;
}

}  // namespace images
