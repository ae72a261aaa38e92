#include "toolkit/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "toolkit/frame_estimate.h"
#include "toolkit/twips.h"

namespace {

// Where a window keeps the outer size set by the program.
constexpr const char* largeur_donnee = "tarvel_largeur_twips";
constexpr const char* hauteur_donnee = "tarvel_hauteur_twips";

// The frame round the client area: as the window manager drew it once the
// window has been shown, or as it says it will draw it before.
QSize taille_exterieure(const QWidget& fenetre) {
    if (fenetre.testAttribute(Qt::WA_WState_Created)) return fenetre.frameGeometry().size();
    return fenetre.size().grownBy(cadre_prevu(fenetre));
}

float taille_lue(const QWidget& fenetre, const char* donnee, int (QSize::*cote)() const) {
    const QVariant v = fenetre.property(donnee);
    if (v.isValid()) return v.toFloat();
    return static_cast<float>(en_twips((taille_exterieure(fenetre).*cote)()));
}

QSize taille_ecran() { return QGuiApplication::primaryScreen()->geometry().size(); }

}  // namespace

float largeur_ecran() { return static_cast<float>(en_twips(taille_ecran().width())); }
float hauteur_ecran() { return static_cast<float>(en_twips(taille_ecran().height())); }

void definit_largeur_fenetre(QWidget& fenetre, float twips) {
    fenetre.setProperty(largeur_donnee, twips);
}
void definit_hauteur_fenetre(QWidget& fenetre, float twips) {
    fenetre.setProperty(hauteur_donnee, twips);
}

float largeur_fenetre(const QWidget& fenetre) {
    return taille_lue(fenetre, largeur_donnee, &QSize::width);
}

float hauteur_fenetre(const QWidget& fenetre) {
    return taille_lue(fenetre, hauteur_donnee, &QSize::height);
}

// For a window, QWidget::move() places the frame's top-left corner.
void definit_haut_fenetre(QWidget& fenetre, float twips) {
    fenetre.move(fenetre.pos().x(), en_pixels(twips));
}

void definit_gauche_fenetre(QWidget& fenetre, float twips) {
    fenetre.move(en_pixels(twips), fenetre.pos().y());
}

float haut_fenetre(const QWidget& fenetre) {
    return static_cast<float>(en_twips(fenetre.pos().y()));
}
float gauche_fenetre(const QWidget& fenetre) {
    return static_cast<float>(en_twips(fenetre.pos().x()));
}
