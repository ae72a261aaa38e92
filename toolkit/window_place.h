#pragma once
// Top-level windows measured as the windows were designed: outer size (frame
// included) and the place of the frame's top-left corner on the screen, in
// twips, as single-precision values. Places are never kept on the screen: a
// negative Top or Left puts the window partly beyond the screen's edge.
//
// The client area of every window is fixed by its layout and the window
// manager draws the frame around it, so an outer size that the program sets
// does not resize the window: it is kept with the window and read back as
// set. A window whose outer size was never set reads back its frame as the
// platform reports it; before it is first shown, its client area with the
// frame that the window manager says it will get (frame_estimate.h).

class QWidget;

// The screen's size in twips.
float largeur_ecran();
float hauteur_ecran();

void definit_largeur_fenetre(QWidget& fenetre, float twips);
void definit_hauteur_fenetre(QWidget& fenetre, float twips);
float largeur_fenetre(const QWidget& fenetre);
float hauteur_fenetre(const QWidget& fenetre);

// Top and Left of the frame, rounded to the nearest pixel (halves to even),
// as every conversion from twips is.
void definit_haut_fenetre(QWidget& fenetre, float twips);
void definit_gauche_fenetre(QWidget& fenetre, float twips);
float haut_fenetre(const QWidget& fenetre);
float gauche_fenetre(const QWidget& fenetre);
