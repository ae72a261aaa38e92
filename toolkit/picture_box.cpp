#include "toolkit/picture_box.h"

#include <QPainter>

#include "toolkit/twips.h"

boite_image::boite_image(QWidget* parent, bool taille_de_l_image)
    : cliquable<conteneur_twips>(parent), taille_de_l_image_(taille_de_l_image) {}

void boite_image::definit_image(const QPixmap& image) {
    image_ = image;
    if (taille_de_l_image_ && !image_.isNull()) resize(image_.size());
    update();
}

float boite_image::echelle_interne() const { return static_cast<float>(twips_par_pixel); }

void boite_image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The old default background of a picture box, where no picture covers it.
    p.fillRect(rect(), QColor(192, 192, 192));
    p.drawPixmap(0, 0, image_);
}
