#pragma once
// Where controls lie. On a window's own surface positions are pixels; inside
// a picture box or a 3-D box they are twips of that box. Controls are moved
// through these functions, which convert once, with the rule of twips.h.
// Sizes are always pixels.

#include <QWidget>

// A control that holds other controls placed in twips.
class conteneur_twips : public QWidget {
public:
    using QWidget::QWidget;
};

// Units per pixel of the container that holds the control: 15 in a
// conteneur_twips, 1 on a window.
int echelle_du_conteneur(const QWidget& controle);

// A position in the units of the control's container, in pixels.
int en_pixels_du_conteneur(const QWidget& controle, double valeur);

// Left and Top in the units of the control's container.
void definit_gauche(QWidget& controle, double gauche);
void definit_haut(QWidget& controle, double haut);
double gauche(const QWidget& controle);
double haut(const QWidget& controle);

// Places a control: Left, then Top, in its container's units; size in pixels.
void place(QWidget& controle, double gauche, double haut, int largeur, int hauteur);

// The stacking rule of a container: picture boxes, 3-D boxes, command buttons
// and text boxes lie above labels, images, shapes and lines. Call it once the
// container's controls are made; the order within each group is kept.
void empile(QWidget& conteneur);
