/*
 * Draws a one-pixel line between two end points held in the parent's pixels; every setter converts
 * one coordinate and refits the widget to the box spanning both ends.
 */
#include "toolkit/line.h"

#include <algorithm>

#include <QPainter>

#include "toolkit/container.h"
#include "toolkit/mouse.h"

ligne::ligne(QWidget* parent, QColor couleur) : QWidget(parent), couleur_(couleur) {
    laisse_passer_le_pointeur(*this);
    recalcule();
}

void ligne::definit_x1(double v) {
    debut_.setX(en_pixels_du_conteneur(*this, v));
    recalcule();
}
void ligne::definit_y1(double v) {
    debut_.setY(en_pixels_du_conteneur(*this, v));
    recalcule();
}
void ligne::definit_x2(double v) {
    fin_.setX(en_pixels_du_conteneur(*this, v));
    recalcule();
}
void ligne::definit_y2(double v) {
    fin_.setY(en_pixels_du_conteneur(*this, v));
    recalcule();
}

void ligne::definit_extremites(double x1, double y1, double x2, double y2) {
    definit_x1(x1);
    definit_y1(y1);
    definit_x2(x2);
    definit_y2(y2);
}

void ligne::recalcule() {
    const QPoint haut_gauche(std::min(debut_.x(), fin_.x()), std::min(debut_.y(), fin_.y()));
    const QPoint bas_droite(std::max(debut_.x(), fin_.x()), std::max(debut_.y(), fin_.y()));
    // QRect(topLeft, bottomRight) includes both corners, so the ends (5,5) and (5,20) give a box 1
    // pixel wide and 16 high.
    setGeometry(QRect(haut_gauche, bas_droite));
    update();
}

void ligne::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(couleur_, 1));
    // Subtracting the widget's position maps the ends from the parent's pixels into the widget's
    // own.
    const QPoint origine = pos();
    p.drawLine(debut_ - origine, fin_ - origine);
}
