/*
 * Builds a text box that keeps the pointer, with font, limit and first text.
 */
#include "toolkit/text_box.h"

#include "toolkit/mouse.h"

zone_texte::zone_texte(QWidget* parent, const style_police& p, int longueur_max,
                       const QString& texte)
    : QLineEdit(parent) {
    prend_le_pointeur(*this);
    setFont(police(p));
    setMaxLength(longueur_max);
    // Set after the limit, so a longer first text is cut to it.
    setText(texte);
}
