#pragma once
// Picture box: draws its picture from its top-left corner, holds controls
// placed in twips, takes the pointer. Optionally sized to its picture: it
// then takes the size of every picture it is given. No border.

#include <QPixmap>

#include "toolkit/container.h"
#include "toolkit/mouse.h"

class boite_image : public cliquable<conteneur_twips> {
public:
    explicit boite_image(QWidget* parent, bool taille_de_l_image = false);

    void definit_image(const QPixmap& image);
    const QPixmap& image() const { return image_; }
    // Takes the picture of another control; the source keeps it.
    void prend_image_de(const boite_image& source) { definit_image(source.image()); }

protected:
    float echelle_interne() const override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap image_;
    bool taille_de_l_image_;
};
