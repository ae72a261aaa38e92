// Properties of every procedure of the computer player over many random
// positions of both movement kinds. The positions and the draws come from
// fixed seeds, so every run checks the same positions.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "computer_player/evaluation.h"
#include "computer_player/look_ahead.h"
#include "computer_player/move_decision.h"
#include "computer_player/starting_square.h"
#include "computer_player/wall_choice.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random_generator.h"

namespace {

// A clock that moves on at every reseed, so that every attempt of the
// starting square draws a new pair.
generateur_horloge generateur_fixe(float depart) {
    return generateur_horloge([t = depart]() mutable { return t += 1.0f; });
}

struct position {
    etat_jeu jeu;
    type_pos pion1;
    type_pos pion2;
};

type_pos case_libre_au_hasard(const etat_jeu& jeu, std::mt19937& g) {
    for (;;) {
        const type_pos c{static_cast<int16_t>(3 + g() % jeu.largeur),
                         static_cast<int16_t>(3 + g() % jeu.hauteur)};
        if (jeu.tableau[c.X][c.Y]) return c;
    }
}

// A board of random size with random walls and both pawns on it; the board
// beyond its frame keeps the cells of a larger earlier game.
position position_au_hasard(bool cavalier, std::mt19937& g) {
    position p;
    p.jeu.cavalier = cavalier;
    p.jeu.largeur = 12;
    p.jeu.hauteur = 12;
    init_tableau(p.jeu.tableau, p.jeu);
    p.jeu.largeur = static_cast<int16_t>(3 + g() % 10);
    p.jeu.hauteur = static_cast<int16_t>(3 + g() % 10);
    init_tableau(p.jeu.tableau, p.jeu);
    const int densite = static_cast<int>(g() % 50);
    for (int x = 3; x <= p.jeu.largeur + 2; ++x)
        for (int y = 3; y <= p.jeu.hauteur + 2; ++y)
            if (static_cast<int>(g() % 100) < densite) p.jeu.tableau[x][y] = false;
    // Two free squares are needed for the pawns and one more for a wall.
    int libres = 0;
    for (int x = 3; x <= p.jeu.largeur + 2; ++x)
        for (int y = 3; y <= p.jeu.hauteur + 2; ++y) libres += p.jeu.tableau[x][y];
    if (libres < 3) p.jeu.tableau[3][3] = p.jeu.tableau[4][3] = p.jeu.tableau[5][3] = true;
    p.pion1 = case_libre_au_hasard(p.jeu, g);
    p.jeu.tableau[p.pion1.X][p.pion1.Y] = false;
    p.pion2 = case_libre_au_hasard(p.jeu, g);
    p.jeu.tableau[p.pion2.X][p.pion2.Y] = false;
    const int16_t profondeur =
        static_cast<int16_t>(g() % (calcul_maxtaille(p.jeu.largeur, p.jeu.hauteur) + 1));
    p.jeu.joueur_courant = static_cast<int16_t>(g() % 2);
    p.jeu.maxtaille_joueur = {profondeur, profondeur, 0};
    return p;
}

// An empty board of random size, 3 to 12 each way.
etat_jeu plateau_vide_au_hasard(bool cavalier, std::mt19937& g) {
    etat_jeu jeu;
    jeu.cavalier = cavalier;
    jeu.largeur = static_cast<int16_t>(3 + g() % 10);
    jeu.hauteur = static_cast<int16_t>(3 + g() % 10);
    init_tableau(jeu.tableau, jeu);
    return jeu;
}

bool un_coup_vers_case_libre(const type_pos& depart, const type_pos& arrivee, const etat_jeu& jeu) {
    return dep_valide(arrivee, depart, jeu.tableau, jeu);
}

std::string decrit(const position& p) {
    std::string s = (p.jeu.cavalier ? "knight " : "king ") + std::to_string(p.jeu.largeur) + "x" +
                    std::to_string(p.jeu.hauteur) + " depth " +
                    std::to_string(p.jeu.maxtaille_joueur[0]) + "\n";
    for (int y = 3; y <= p.jeu.hauteur + 2; ++y) {
        for (int x = 3; x <= p.jeu.largeur + 2; ++x) {
            const type_pos c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            s += c == p.pion1 ? '1' : c == p.pion2 ? '2' : p.jeu.tableau[x][y] ? '.' : '#';
        }
        s += '\n';
    }
    return s;
}

class PositionsAuHasard : public testing::TestWithParam<bool> {};

TEST_P(PositionsAuHasard, EveryProcedureKeepsTheBoardAndMovesOnlyToAFreeSquareOneMoveAway) {
    const bool cavalier = GetParam();
    std::mt19937 g(cavalier ? 2024u : 1999u);
    generateur_horloge hasard = generateur_fixe(1000.0f);
    for (int n = 0; n < 150; ++n) {
        position p = position_au_hasard(cavalier, g);
        const etat_jeu& jeu = p.jeu;
        const type_tableau avant = jeu.tableau;
        const int16_t profondeur = jeu.maxtaille_joueur[0];
        SCOPED_TRACE(decrit(p));
        const bool mobile = compte_case_dep(p.pion1.X, p.pion1.Y, jeu.tableau, jeu) > 0;

        type_tableau_dep t;
        calcul_tab_dep(p.pion1.X, p.pion1.Y, t, profondeur, p.jeu.tableau, jeu);
        ASSERT_EQ(jeu.tableau, avant);
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const type_pos d{static_cast<int16_t>(p.pion1.X + i),
                                 static_cast<int16_t>(p.pion1.Y + j)};
                if (un_coup_vers_case_libre(p.pion1, d, jeu))
                    EXPECT_GE(t(i, j), 1.0f);
                else
                    EXPECT_EQ(t(i, j), 0.0f);
            }

        // The wall aimed at pawn 1, by pawn 2.
        type_pos mur = p.pion1;
        float valeur = 0.0f;
        place_casenoir(mur, p.pion2, p.pion1, valeur, profondeur, p.jeu.tableau, jeu, hasard);
        ASSERT_EQ(jeu.tableau, avant);
        EXPECT_TRUE(jeu.tableau[mur.X][mur.Y]);
        if (mobile) {
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, mur, jeu));
            EXPECT_GE(valeur, 1.0f);
        } else {
            EXPECT_EQ(valeur, valeur_pion_bloque);
        }

        if (!mobile) continue;  // the callers never ask a blocked pawn to move
        for (int16_t niveau = 1; niveau <= 4; ++niveau) {
            type_pos pos = p.pion1;
            type_pos case_mur{};
            choix_dep_niveau(pos, p.pion2, case_mur, profondeur, niveau, p.jeu.tableau, jeu, hasard);
            ASSERT_EQ(jeu.tableau, avant) << "level " << niveau;
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, pos, jeu)) << "level " << niveau;

            if (niveau == 4) continue;
            pos = p.pion1;
            dep_ordi(pos, p.pion2, case_mur, profondeur, niveau, p.jeu.tableau, jeu, hasard);
            ASSERT_EQ(jeu.tableau, avant) << "decision, level " << niveau;
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, pos, jeu)) << "decision, level " << niveau;
        }
    }
}

// The starting square, as the game asks for it: no wall, at most the other
// pawn on the board.
TEST_P(PositionsAuHasard, TheStartingSquareIsFreeAndOneMoveFromAFreeSquare) {
    const bool cavalier = GetParam();
    std::mt19937 g(cavalier ? 7u : 8u);
    generateur_horloge hasard = generateur_fixe(5000.0f);
    for (int n = 0; n < 300; ++n) {
        etat_jeu jeu = plateau_vide_au_hasard(cavalier, g);
        if (g() % 2) {
            // Often on the band, to test the retries and the 3 by 3 corner.
            const type_bande bc = bande_centrale(jeu.largeur);
            const type_bande bl = bande_centrale(jeu.hauteur);
            const type_pos autre{static_cast<int16_t>(3 + bc.saut + g() % bc.largeur),
                                 static_cast<int16_t>(3 + bl.saut + g() % bl.largeur)};
            jeu.tableau[autre.X][autre.Y] = false;
        }
        const type_tableau avant = jeu.tableau;
        type_pos pos{};
        place_pion_ordi(pos, static_cast<int16_t>(g() % 25), jeu.tableau, jeu, hasard);
        ASSERT_EQ(jeu.tableau, avant);
        ASSERT_TRUE(jeu.tableau[pos.X][pos.Y]);
        bool voisin_libre = false;
        for (const type_pos& d : deplacements(cavalier))
            if (!(d == type_pos{0, 0}) && jeu.tableau[pos.X - d.X][pos.Y - d.Y]) voisin_libre = true;
        EXPECT_TRUE(voisin_libre) << jeu.largeur << "x" << jeu.hauteur;
    }
}

// Whole games between two computers: placements, then moves and walls until
// a pawn is blocked. Every move is legal and every wall goes on a free
// square.
TEST_P(PositionsAuHasard, ComputerGamesOnlyMakeLegalMoves) {
    const bool cavalier = GetParam();
    std::mt19937 g(cavalier ? 31u : 32u);
    generateur_horloge hasard = generateur_fixe(20000.0f);
    for (int partie = 0; partie < 12; ++partie) {
        etat_jeu jeu = plateau_vide_au_hasard(cavalier, g);
        const int16_t niveaux[2] = {static_cast<int16_t>(1 + g() % 3),
                                    static_cast<int16_t>(1 + g() % 3)};
        for (int i = 0; i < 2; ++i)
            jeu.maxtaille_joueur[i] = niveaux[i] == 1 ? 0
                                      : niveaux[i] == 2
                                          ? static_cast<int16_t>(std::max(jeu.largeur, jeu.hauteur))
                                          : calcul_maxtaille(jeu.largeur, jeu.hauteur);
        for (int i = 0; i < 2; ++i) {
            jeu.joueur_courant = static_cast<int16_t>(i);
            place_pion_ordi(jeu.pion[i].pos, jeu.maxtaille_joueur[i], jeu.tableau, jeu, hasard);
            ASSERT_TRUE(jeu.tableau[jeu.pion[i].pos.X][jeu.pion[i].pos.Y]);
            jeu.tableau[jeu.pion[i].pos.X][jeu.pion[i].pos.Y] = false;
        }
        jeu.joueur_courant = 0;
        for (int tour = 0; tour < 300; ++tour) {
            if (pion_bloque(jeu.pion[0].pos, jeu.tableau, jeu) ||
                pion_bloque(jeu.pion[1].pos, jeu.tableau, jeu))
                break;
            const int moi = jeu.joueur_courant;
            const int lui = jeu.adversaire();
            const type_pos ancien = jeu.pion[moi].pos;
            dep_ordi(jeu.pion[moi].pos, jeu.pion[lui].pos, jeu.case_mur, jeu.maxtaille_joueur[moi],
                     niveaux[moi], jeu.tableau, jeu, hasard);
            ASSERT_TRUE(dep_valide(jeu.pion[moi].pos, ancien, jeu.tableau, jeu));
            jeu.tableau[ancien.X][ancien.Y] = true;
            jeu.tableau[jeu.pion[moi].pos.X][jeu.pion[moi].pos.Y] = false;

            jeu.case_mur = jeu.pion[lui].pos;
            float valeur = 0.0f;
            place_casenoir(jeu.case_mur, jeu.pion[moi].pos, jeu.pion[lui].pos, valeur,
                           jeu.maxtaille_joueur[lui], jeu.tableau, jeu, hasard);
            ASSERT_TRUE(jeu.tableau[jeu.case_mur.X][jeu.case_mur.Y]);
            jeu.tableau[jeu.case_mur.X][jeu.case_mur.Y] = false;
            jeu.joueur_courant = static_cast<int16_t>(lui);
        }
        EXPECT_TRUE(pion_bloque(jeu.pion[0].pos, jeu.tableau, jeu) ||
                    pion_bloque(jeu.pion[1].pos, jeu.tableau, jeu));
    }
}

INSTANTIATE_TEST_SUITE_P(LesDeuxMouvements, PositionsAuHasard, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Cavalier" : "Roi";
                         });

}  // namespace
