#pragma once
// Label: a caption shown as plain text (never markup), aligned left, centred
// or right at the top of the label, on a transparent or coloured background,
// with an optional single-line border and word wrapping. It takes the pointer.
// The fonts that stand in for the old system fonts are a little wider: a
// caption that would not fit its label (a wrapped caption that would lose its
// last line, a single line that would be cut) is drawn narrower rather than
// lose any of its text, down to 85 % of the font's width and then to 3/4 of
// its size. A run of blanks inside a wrapped caption takes its room and wraps
// as words do, where Qt would let it hang past the line's end.

#include <optional>

#include <QColor>
#include <QLabel>

#include "toolkit/fonts.h"
#include "toolkit/mouse.h"

struct style_etiquette {
    Qt::AlignmentFlag alignement = Qt::AlignLeft;
    std::optional<QColor> fond;  // none: transparent
    QColor texte = Qt::black;
    style_police police;
    bool bordure = false;
    bool retour_a_la_ligne = false;
};

class etiquette : public cliquable<QLabel> {
public:
    etiquette(QWidget* parent, const style_etiquette& s, const QString& legende = {});

    // Keeps the caption within the first pixels of the label, where the text
    // of another control follows it on its line or where the label runs on
    // to the edge of what holds it.
    void limite_largeur_du_texte(int pixels);

    // Where the caption is drawn: the label's inside, up to its limit.
    QRect zone_du_texte() const;
    // The font the caption is drawn in: the label's own, or a narrower one.
    QFont police_dessinee() const;
    // The caption as it is laid out in that font: each run of blanks inside
    // a wrapped caption made into the line breaks and blanks that it takes.
    QString texte_dessine() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int drapeaux() const;
    QString texte_pour(const QFont& f) const;
    bool tient(const QFont& f) const;

    int largeur_du_texte_ = -1;  // none: the label's width
};
