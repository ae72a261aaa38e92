#pragma once
// 3-D box: a bevelled box painted in a background colour, with an optional
// caption centred at its top; it holds controls placed in twips and takes the
// pointer.

#include <QColor>
#include <QString>

#include "toolkit/container.h"
#include "toolkit/fonts.h"
#include "toolkit/mouse.h"

struct style_boite_3d {
    QColor fond;
    QString legende;  // empty: no caption
    style_police police;
    QColor couleur_legende = Qt::black;
};

class boite_3d : public cliquable<conteneur_twips> {
public:
    boite_3d(QWidget* parent, const style_boite_3d& s);

    const QString& legende() const { return style_.legende; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    style_boite_3d style_;
};
