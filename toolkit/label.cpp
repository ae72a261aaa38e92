#include "toolkit/label.h"

#include <QPainter>
#include <QStyle>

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
    setAutoFillBackground(s.fond.has_value());
    if (s.bordure) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        setIndent(0);
    }
    setText(legende);
}

namespace {

int drapeaux(const QLabel& e) { return static_cast<int>(e.alignment()) | Qt::TextWordWrap; }

bool tient(const QLabel& e, const QFont& f) {
    const QRect zone = e.contentsRect();
    return QFontMetrics(f).boundingRect(zone, drapeaux(e), e.text()).height() <= zone.height();
}

}  // namespace

QFont etiquette::police_dessinee() const {
    if (!wordWrap() || tient(*this, font())) return font();
    QFont f = font();
    for (int largeur = 99; largeur >= 85; --largeur) {
        f.setStretch(largeur);
        if (tient(*this, f)) return f;
    }
    return font();
}

void etiquette::paintEvent(QPaintEvent* e) {
    const QFont f = police_dessinee();
    if (f == font()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(f);
    style()->drawItemText(&p, contentsRect(), drapeaux(*this), palette(), isEnabled(), text(),
                          foregroundRole());
}
