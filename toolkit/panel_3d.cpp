#include "toolkit/panel_3d.h"

#include <QPainter>

boite_3d::boite_3d(QWidget* parent, const style_boite_3d& s)
    : cliquable<conteneur_twips>(parent), style_(s) {}

void boite_3d::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, style_.fond);
    // A raised bevel two pixels wide: light above and left, dark below and
    // right, from the box's outer edge inwards (a QRect's right and bottom
    // are already its last pixels).
    const QColor clair[2] = {QColor(255, 255, 255), QColor(223, 223, 223)};
    const QColor sombre[2] = {QColor(0, 0, 0), QColor(96, 96, 96)};
    for (int k = 0; k < 2; ++k) {
        const QRect b = r.adjusted(k, k, -k, -k);
        p.setPen(clair[k]);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(sombre[k]);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
    if (!style_.legende.isEmpty()) {
        p.setFont(police(style_.police));
        p.setPen(style_.couleur_legende);
        p.drawText(r.adjusted(2, 3, -2, -2), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                   style_.legende);
    }
}
