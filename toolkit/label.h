#pragma once
// Label: a caption shown as plain text (never markup), aligned left, centred
// or right at the top of the label, on a transparent or coloured background,
// with an optional single-line border and word wrapping. It takes the pointer.
// The fonts that stand in for the old system fonts are a little wider: a
// wrapped caption that would not fit its label is drawn narrower (down to
// 85 % of its width) rather than lose its last line.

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

    // The font the caption is drawn in: the label's own, or a narrower one.
    QFont police_dessinee() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
