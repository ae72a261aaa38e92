#include "toolkit/window_surface.h"

#include <QMouseEvent>
#include <QPainter>

surface_fenetre::surface_fenetre(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

void surface_fenetre::definit_image(const QPixmap& image) {
    image_ = image;
    update();
}

void surface_fenetre::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, image_);
}

// While a button is held, Qt sends every mouse event to the control where it
// went down (an implicit grab), wherever the pointer is. Of what the surface
// gets so, only what happens over the surface itself is the surface's: not
// a press, a move or a release over a control that covers it, such as the
// setup panel shown over the board while a button was held on the board.
bool surface_fenetre::sur_la_surface(QMouseEvent* e) const {
    return childAt(e->position().toPoint()) == nullptr;
}

void surface_fenetre::signale_position(QMouseEvent* e) {
    souris_deplacee(e->buttons(), e->modifiers(), static_cast<float>(e->position().x()),
                    static_cast<float>(e->position().y()));
}

void surface_fenetre::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (sur_la_surface(e)) signale_position(e);
}

void surface_fenetre::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (!sur_la_surface(e)) return;
    signale_position(e);
    if (e->button() == Qt::LeftButton) gauche_enfonce_ = true;
}

// A second press in quick succession is a press like the first.
void surface_fenetre::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void surface_fenetre::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool clic =
        gauche_enfonce_ && rect().contains(e->position().toPoint()) && sur_la_surface(e);
    gauche_enfonce_ = false;
    if (clic) clic_surface();
}
