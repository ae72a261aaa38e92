#pragma once
// What a label shows: the lines of its caption as it lays them out, and the
// columns and rows that its drawing inks.

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QTextLayout>
#include <QWidget>

#include "toolkit/label.h"

// One line of a caption: its text (blanks included) and the rows it takes.
struct ligne_dessinee {
    QString texte;
    int haut, bas;  // first and last row, in the label's pixels
};

// The lines of a label's caption in the font and the room it is drawn in,
// placed as Qt places them: each on whole pixels, below the last.
inline std::vector<ligne_dessinee> lignes_dessinees(const etiquette& e) {
    const QRect zone = e.zone_du_texte();
    QTextLayout disposition(e.texte_dessine(), e.police_dessinee());
    QTextOption option;
    option.setWrapMode(e.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    disposition.setTextOption(option);
    const int interligne = QFontMetrics(e.police_dessinee()).leading();
    std::vector<ligne_dessinee> lignes;
    qreal y = 0;
    disposition.beginLayout();
    for (QTextLine l = disposition.createLine(); l.isValid(); l = disposition.createLine()) {
        l.setLineWidth(zone.width());
        y = std::ceil(y + interligne);
        lignes.push_back({disposition.text().mid(l.textStart(), l.textLength()),
                          zone.top() + static_cast<int>(y),
                          zone.top() + static_cast<int>(std::ceil(y + l.height())) - 1});
        y += l.height();
    }
    disposition.endLayout();
    return lignes;
}

// A control drawn alone, on a transparent image of its size.
inline QImage dessin_seul(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The first and the last column (in the control's pixels) that its drawing
// inks within the given rows; -1, -1 when none.
struct colonnes_encrees {
    int gauche = -1, droite = -1;
};

inline colonnes_encrees encre(QWidget& w, int haut = 0, int bas = -1) {
    const QImage image = dessin_seul(w);
    if (bas < 0) bas = image.height() - 1;
    colonnes_encrees c;
    for (int x = 0; x < image.width(); ++x)
        for (int y = std::max(haut, 0); y <= std::min(bas, image.height() - 1); ++y)
            if (qAlpha(image.pixel(x, y)) > 0) {
                if (c.gauche < 0) c.gauche = x;
                c.droite = x;
                break;
            }
    return c;
}
