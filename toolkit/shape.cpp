/*
 * Paints a shape's optional fill and outline and lets the pointer through it.
 */
#include "toolkit/shape.h"

#include <QPainter>

#include "toolkit/mouse.h"

forme::forme(QWidget* parent, const style_forme& s) : QWidget(parent), style_(s) {
    laisse_passer_le_pointeur(*this);
}

void forme::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (style_.remplissage) p.fillRect(rect(), *style_.remplissage);
    if (style_.contour) {
        p.setPen(*style_.contour);
        // Shrunk by one so the right and bottom edges fall on the last pixels.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
