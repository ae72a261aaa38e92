/*
 * Keeps a picture and paints it at the top left or centred, under an optional black border.
 */
#include "toolkit/image_control.h"

#include <QPainter>

controle_image::controle_image(QWidget* parent, style_image s)
    : cliquable<QWidget>(parent), style_(s) {}

void controle_image::definit_image(const QPixmap& image) {
    image_ = image;
    // A null picture leaves the size unchanged, even when the control is sized to its picture.
    if (style_.taille_de_l_image && !image_.isNull()) resize(image_.size());
    update();
}

void controle_image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isNull()) {
        // Half the spare room: a 36 by 36 control with a 32 by 32 picture gives a margin of 2 on
        // each side.
        const QSize marge = (size() - image_.size()) / 2;
        p.drawPixmap(style_.taille_de_l_image ? 0 : marge.width(),
                     style_.taille_de_l_image ? 0 : marge.height(), image_);
    }
    if (style_.bordure) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
