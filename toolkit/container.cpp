/*
 * Converts control positions between pixels and the units of the parent. A conteneur_twips parent
 * scales by twips_par_pixel and any other parent by 1, so a value read back is the one set,
 * rounded to a whole pixel. empile raises the window-like children above the others.
 */
#include "toolkit/container.h"

#include <cmath>

#include <QAbstractButton>
#include <QLineEdit>
#include <vector>

#include "toolkit/twips.h"

int echelle_du_conteneur(const QWidget& controle) {
    return dynamic_cast<const conteneur_twips*>(controle.parentWidget()) ? twips_par_pixel : 1;
}

int en_pixels_du_conteneur(const QWidget& controle, double valeur) {
    // On a scale of 1 the value is only rounded, in the current rounding mode, which is to even by
    // default: 2.5 gives 2.
    if (echelle_du_conteneur(controle) == 1) return static_cast<int>(std::nearbyint(valeur));
    return en_pixels(valeur);
}

namespace {

bool est_fenetre(const QWidget* w) {
    return dynamic_cast<const conteneur_twips*>(w) || dynamic_cast<const QAbstractButton*>(w) ||
           dynamic_cast<const QLineEdit*>(w);
}

}  // namespace

void definit_gauche(QWidget& controle, double gauche) {
    controle.move(en_pixels_du_conteneur(controle, gauche), controle.y());
}

void definit_haut(QWidget& controle, double haut) {
    controle.move(controle.x(), en_pixels_du_conteneur(controle, haut));
}

double gauche(const QWidget& controle) {
    return static_cast<double>(controle.x()) * echelle_du_conteneur(controle);
}

double haut(const QWidget& controle) {
    return static_cast<double>(controle.y()) * echelle_du_conteneur(controle);
}

void place(QWidget& controle, double g, double h, int largeur, int hauteur) {
    definit_gauche(controle, g);
    definit_haut(controle, h);
    controle.resize(largeur, hauteur);
}

void empile(QWidget& conteneur) {
    std::vector<QWidget*> fenetres;
    for (QObject* enfant : conteneur.children()) {
        auto* w = qobject_cast<QWidget*>(enfant);
        if (w && !w->isWindow() && est_fenetre(w)) fenetres.push_back(w);
    }
    // Raising each one in child order puts all of them on top and keeps their order among
    // themselves.
    for (QWidget* w : fenetres) w->raise();
}
