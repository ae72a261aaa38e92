/*
 * Builds a push button that keeps mouse events from its parent, uses the given font and forwards
 * clicks to sur_clic.
 */
#include "game_window/toolkit/command_button.h"

#include "game_window/toolkit/mouse.h"

bouton::bouton(QWidget* parent, const style_police& p, const QString& legende)
    : QPushButton(legende, parent) {
    prend_le_pointeur(*this);
    setFont(police(p));
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // With no handler set, a click does nothing.
        if (sur_clic) sur_clic();
    });
}
