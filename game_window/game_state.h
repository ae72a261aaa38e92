#pragma once
// The state of the game: the settings of the setup panel, the board, the
// player records, every variable of the game in progress and the window's own
// (the grid's place and pitch, the square under the mouse, the pressed
// picture button, the help switches shown). The game window owns it; it is a
// plain struct with no Qt in it. The rules and the computer player never see
// it: they get the board and a copy of the few variables they read
// (regles()). The defaults are the values right after the game window has
// loaded.

#include <array>
#include <cstdint>

#include "rules/board_types.h"
#include "rules/game_rules.h"

// True copied into a 16-bit field is -1, false is 0.
constexpr int16_t vers_entier(bool b) { return b ? int16_t{-1} : int16_t{0}; }
constexpr bool vers_booleen(int16_t v) { return v != 0; }

// A player record.
struct type_pion {
    int16_t num_dessin = 0;  // pawn picture index (wall picture for pion[2])
    int16_t niveau = 0;      // 0 human, 1 to 4 computer level
    type_pos pos{};          // the pawn's square
    int16_t aide_dep = 0;    // saved move-help switch, -1 on, 0 off
    int16_t aide_dec = 0;    // saved decision-help switch, -1 on, 0 off
};

// Indices into pion.
inline constexpr int joueur_1 = 0;
inline constexpr int joueur_2 = 1;
inline constexpr int pion_mur = 2;      // holds the chosen wall picture only
inline constexpr int pion_conseil = 3;  // the adviser of decision help

// The turn phases.
inline constexpr int16_t phase_pose_pion = 0;
inline constexpr int16_t phase_deplacement = 1;
inline constexpr int16_t phase_pose_mur = 2;

struct etat_jeu {
    // The settings.
    int16_t largeur = 6;    // board width in squares, 3 to 12
    int16_t hauteur = 6;    // board height in squares, 3 to 12
    bool cavalier = false;  // false: king moves, true: knight moves
    std::array<type_pion, 4> pion = pions_au_chargement();

    // The game in progress.
    type_tableau tableau{};  // all blocked until the first game
    int16_t phase = phase_pose_pion;
    int16_t joueur_courant = 0;                 // 0 Joueur 1, 1 Joueur 2
    int16_t nb_mur = 0;                         // walls placed in the current game
    std::array<int16_t, 3> maxtaille_joueur{};  // search depth per player
    type_pos case_mur{};                        // the computer's wall square
    bool fin_partie = false;
    // Whether each pawn stands on the board: false from the game's start,
    // while the pawn only has its provisional square.
    std::array<bool, 2> sur_le_plateau{};

    // The window's own.
    int16_t x_grille = 0;             // left edge of the grid, in pixels
    int16_t y_grille = 0;             // top edge of the grid, in pixels
    int16_t taille_case = 33;         // grid pitch in pixels
    type_pos case_souris{};           // board square under the mouse, (-1, -1) outside
    int16_t bouton_appuye = 0;        // 1 "Aide", 2 "Quitter", 0 none
    std::array<bool, 3> etat_aide{};  // help switches of the player to move
    int16_t max_dessin_mur = 4;       // index of the last wall picture
    int16_t max_dessin_pion = 11;     // index of the last pawn picture

    // The opponent of the player to move.
    int16_t adversaire() const { return static_cast<int16_t>(joueur_courant == 0 ? 1 : 0); }

    // What the rules and the computer player read, as they stand now.
    type_regles regles() const {
        return {largeur, hauteur, cavalier, joueur_courant, maxtaille_joueur};
    }

    // The player records as the setup panel first shows them: Joueur 2 has
    // the second pawn picture and the adviser plays at level 3.
    static constexpr std::array<type_pion, 4> pions_au_chargement() {
        std::array<type_pion, 4> p{};
        p[joueur_2].num_dessin = 1;
        p[pion_conseil].niveau = 3;
        return p;
    }
};
