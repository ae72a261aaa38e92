/*
 * Sets whether a widget keeps mouse events from its parent or lets them pass through it.
 */
#include "game_window/toolkit/mouse.h"

void prend_le_pointeur(QWidget& controle) {
    controle.setAttribute(Qt::WA_NoMousePropagation);
}

void laisse_passer_le_pointeur(QWidget& controle) {
    controle.setAttribute(Qt::WA_TransparentForMouseEvents);
}
