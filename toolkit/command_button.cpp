#include "toolkit/command_button.h"

#include "toolkit/mouse.h"

bouton::bouton(QWidget* parent, const style_police& p, const QString& legende)
    : QPushButton(legende, parent) {
    prend_le_pointeur(*this);
    setFont(police(p));
    setAutoDefault(false);
    // A button whose panel is hidden while a mouse button is held on it
    // still gets the mouse (Qt's implicit grab); it does not act on it.
    connect(this, &QPushButton::clicked, this, [this] {
        if (sur_clic && isVisible()) sur_clic();
    });
}
