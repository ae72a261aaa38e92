#include "toolkit/label.h"

#include <algorithm>

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QTextLayout>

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

void etiquette::limite_largeur_du_texte(int pixels) {
    largeur_du_texte_ = pixels;
    update();
}

QRect etiquette::zone_du_texte() const {
    QRect zone = contentsRect();
    if (largeur_du_texte_ >= 0) zone.setWidth(std::min(zone.width(), largeur_du_texte_));
    return zone;
}

namespace {

// Where the last line of a text wrapped at this width ends.
qreal fin_de_ligne(const QString& texte, const QFont& f, qreal largeur) {
    QString t = texte;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout disposition(t, f);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    disposition.setTextOption(option);
    qreal fin = 0;
    disposition.beginLayout();
    for (QTextLine l = disposition.createLine(); l.isValid(); l = disposition.createLine()) {
        l.setLineWidth(largeur);
        fin = l.naturalTextWidth();
    }
    disposition.endLayout();
    return fin;
}

// Qt lets the blanks at a line's end hang past its margin. The old toolkit
// wrapped them as words: each blank takes its room, and one that does not fit
// on its line goes to the next. Each run of blanks before a word is replaced
// by the line breaks it made at this width and the blanks it left at the
// start of its last line; a run that stays on its line is left as it is.
QString blancs_enroules(const QString& texte, const QFont& f, qreal largeur) {
    static const QRegularExpression suite(QStringLiteral(" {2,}(?=\\S)"));
    const qreal blanc = QFontMetricsF(f).horizontalAdvance(QLatin1Char(' '));
    if (blanc <= 0) return texte;
    QString resultat;
    qsizetype depuis = 0;
    for (QRegularExpressionMatchIterator i = suite.globalMatch(texte); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        resultat += texte.mid(depuis, m.capturedStart() - depuis);
        depuis = m.capturedEnd();
        qreal x = fin_de_ligne(resultat, f, largeur);
        int sauts = 0;
        qsizetype en_tete = 0;  // blanks on the run's last line
        for (qsizetype k = 0; k < m.capturedLength(); ++k) {
            if (x + blanc > largeur) {
                ++sauts;
                x = 0;
                en_tete = 0;
            }
            x += blanc;
            ++en_tete;
        }
        if (sauts == 0) {
            resultat += m.captured();
        } else {
            resultat += QString(sauts, QChar::LineSeparator);
            resultat += QString(en_tete, QLatin1Char(' '));
        }
    }
    return resultat + texte.mid(depuis);
}

}  // namespace

int etiquette::drapeaux() const {
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QString etiquette::texte_pour(const QFont& f) const {
    return wordWrap() ? blancs_enroules(text(), f, zone_du_texte().width()) : text();
}

// A caption fits when it is cut at neither end and, wrapped, when none of its
// lines falls below the label. A caption taller than its label on its own
// lines (a large heading) gains nothing drawn narrower.
bool etiquette::tient(const QFont& f) const {
    const QRect zone = zone_du_texte();
    const QString t = texte_pour(f);
    const QFontMetrics m(f);
    const QRect texte = m.boundingRect(zone, drapeaux(), t);
    if (texte.width() > zone.width()) return false;
    if (!wordWrap()) return true;
    const int sans_retour = m.boundingRect(zone, drapeaux() & ~Qt::TextWordWrap, t).height();
    return texte.height() <= std::max(zone.height(), sans_retour);
}

QFont etiquette::police_dessinee() const {
    if (tient(font())) return font();
    QFont f = font();
    const int taille = f.pixelSize();
    for (int pixels = taille; pixels * 4 >= taille * 3; --pixels) {
        f.setPixelSize(pixels);
        for (int largeur = pixels == taille ? 99 : 100; largeur >= 85; --largeur) {
            f.setStretch(largeur);
            if (tient(f)) return f;
        }
    }
    return font();
}

QString etiquette::texte_dessine() const { return texte_pour(police_dessinee()); }

void etiquette::paintEvent(QPaintEvent* e) {
    const QFont f = police_dessinee();
    const QString t = texte_pour(f);
    const QRect zone = zone_du_texte();
    if (f == font() && t == text() && zone == contentsRect()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(f);
    style()->drawItemText(&p, zone, drapeaux(), palette(), isEnabled(), t, foregroundRole());
}
