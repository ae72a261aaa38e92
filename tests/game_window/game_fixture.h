#pragma once
// Games in the offscreen window: started with "Jouer" as a player starts
// them, positions set from text pictures, and what the game panel shows.

#include <string>
#include <vector>

#include "toolkit/twips.h"
#include "tests/game_window/form1_fixture.h"
#include "tests/support/board_picture.h"

class PartieDansLaFenetre : public FenetreDeJeu {
protected:
    // The setup panel's choices, then "Jouer".
    void joue(int16_t largeur, int16_t hauteur, int16_t niveau1 = 0, int16_t niveau2 = 0,
              bool cavalier = false) {
        f->etat.largeur = largeur;
        f->etat.hauteur = hauteur;
        f->etat.cavalier = cavalier;
        f->etat.pion[0].niveau = niveau1;
        f->etat.pion[1].niveau = niveau2;
        clique(f->Command3[1]);
    }

    // Replaces the position of the game in progress by a picture of the same
    // size: walls as blocked squares, both pawns placed and shown, player
    // `joueur` to move in phase 1.
    void pose_position(const std::vector<std::string>& lignes, int16_t joueur = 0) {
        type_regles regles = f->etat.regles();
        const plateau_texte p = pose_plateau(f->etat.tableau, regles, lignes);
        f->etat.largeur = regles.largeur;
        f->etat.hauteur = regles.hauteur;
        const type_pos pos[2] = {p.pion1, p.pion2};
        for (int i = 0; i < 2; ++i) {
            f->etat.pion[i].pos = pos[i];
            f->place_sur_la_case(*f->dessinpion[i], pos[i]);
            f->dessinpion[i]->show();
        }
        f->etat.sur_le_plateau = {true, true};
        f->etat.joueur_courant = joueur;
        f->etat.phase = phase_deplacement;
    }

    // What the prompt slot of the game panel shows, and where (pixels of the
    // game panel).
    struct invite {
        qint64 image;
        QPoint place;
        friend bool operator==(const invite&, const invite&) = default;
        friend std::ostream& operator<<(std::ostream& o, const invite& i) {
            return o << "{image " << i.image << ", at " << i.place.x() << ", " << i.place.y()
                     << "}";
        }
    };
    invite invite_montree() const {
        return {f->Picture2[0]->image().cacheKey(), f->Picture2[0]->pos()};
    }
    // The named picture at Top haut and Left gauche, in twips.
    static invite attendue(const char* nom, double haut, double gauche = 490) {
        return {cle(nom), QPoint(en_pixels(gauche), en_pixels(haut))};
    }

    // The number of visible walls on the board.
    int murs_visibles() const {
        int n = 0;
        for (const controle_image* m : f->mur) n += m->isVisible();
        return n;
    }
};
