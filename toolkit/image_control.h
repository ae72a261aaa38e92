#pragma once
// Image: a picture drawn over its container, with an optional single-line
// border; it takes the pointer even without a picture. Sized to its picture
// or of a fixed size (the picture then sits in the middle).

#include <QPixmap>
#include <QWidget>

#include "toolkit/mouse.h"

struct style_image {
    bool bordure = false;
    bool taille_de_l_image = false;
};

class controle_image : public cliquable<QWidget> {
public:
    explicit controle_image(QWidget* parent, style_image s = {});

    void definit_image(const QPixmap& image);
    const QPixmap& image() const { return image_; }
    void prend_image_de(const controle_image& source) { definit_image(source.image()); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap image_;
    style_image style_;
};
