/*
 * Applies the old toolkit's two pointer rules to Qt widgets and turns Qt's button and modifier
 * flags into its numeric codes.
 */
#include "toolkit/mouse.h"

void prend_le_pointeur(QWidget& controle) { controle.setAttribute(Qt::WA_NoMousePropagation); }

void laisse_passer_le_pointeur(QWidget& controle) {
    controle.setAttribute(Qt::WA_TransparentForMouseEvents);
}

int16_t code_bouton(Qt::MouseButton bouton) {
    switch (bouton) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    // Any other button, or none, gives 0.
    default: return 0;
    }
}

int16_t code_touches(Qt::KeyboardModifiers touches) {
    int16_t code = 0;
    // Each key sets its own bit, so Shift with Alt gives 1 | 4 = 5.
    if (touches & Qt::ShiftModifier) code |= 1;
    if (touches & Qt::ControlModifier) code |= 2;
    if (touches & Qt::AltModifier) code |= 4;
    return code;
}
