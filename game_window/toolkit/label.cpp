/*
 * Builds a plain-text label from a style: alignment, wrapping, font, text colour, an optional fill
 * and an optional one-pixel box border.
 */
#include "game_window/toolkit/label.h"

etiquette::etiquette(QWidget* parent, const style_etiquette& s, const QString& legende)
    : cliquable<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(s.alignement | Qt::AlignTop);
    setWordWrap(s.retour_a_la_ligne);
    setFont(police(s.police));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, s.texte);
    if (s.fond) p.setColor(QPalette::Window, *s.fond);
    setPalette(p);
    // The background is painted only when the style gives a fill colour; otherwise the parent
    // shows through.
    setAutoFillBackground(s.fond.has_value());
    if (s.bordure) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setIndent(0);
    }
    setText(legende);
}
