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
    // The lambda keeps its own counter, starting at depart, and adds one before each return, so
    // generateur_fixe(1000.0f) yields 1001, 1002, 1003 and so on; mutable lets the counter change
    // across calls.
    return generateur_horloge([t = depart]() mutable { return t += 1.0f; });
}

// A board and the rules it is played under.
struct plateau {
    type_regles regles;
    type_tableau tableau{};
};

// A random test position in which pion1 and pion2 hold the two pawn squares, and both squares are
// also marked blocked in tableau, where true means a free cell.
struct position {
    type_regles regles;
    type_tableau tableau{};
    type_pos pion1;
    type_pos pion2;
};

// Draws squares over the whole playing area until one is free, so it only returns if at least one
// playing square is free; position_au_hasard makes sure of that before each call.
type_pos case_libre_au_hasard(const type_tableau& tableau, const type_regles& regles,
                              std::mt19937& g) {
    for (;;) {
        // Playing squares start at index 3: for largeur 5 the column runs from 3 to 7, since g() %
        // 5 gives 0 to 4.
        const type_pos c{static_cast<int16_t>(3 + g() % regles.largeur),
                         static_cast<int16_t>(3 + g() % regles.hauteur)};
        if (tableau[c.X][c.Y]) return c;
    }
}

// A board of random size with random walls and both pawns on it; the board
// beyond its frame keeps the cells of a larger earlier game.
position position_au_hasard(bool cavalier, std::mt19937& g) {
    position p;
    p.regles.cavalier = cavalier;
    p.regles.largeur = 12;
    p.regles.hauteur = 12;
    init_tableau(p.tableau, p.regles);
    // The modulo gives 0 to 9, so each side ends up 3 to 12 squares long.
    p.regles.largeur = static_cast<int16_t>(3 + g() % 10);
    p.regles.hauteur = static_cast<int16_t>(3 + g() % 10);
    init_tableau(p.tableau, p.regles);
    // densite is a percentage from 0 to 49; each playing square is blocked when its own draw below
    // 100 falls under it, so densite 0 leaves the board empty.
    const int densite = static_cast<int>(g() % 50);
    for (int x = 3; x <= p.regles.largeur + 2; ++x)
        for (int y = 3; y <= p.regles.hauteur + 2; ++y)
            if (static_cast<int>(g() % 100) < densite) p.tableau[x][y] = false;
    // Two free squares are needed for the pawns and one more for a wall.
    int libres = 0;
    for (int x = 3; x <= p.regles.largeur + 2; ++x)
        for (int y = 3; y <= p.regles.hauteur + 2; ++y) libres += p.tableau[x][y];
    // (3, 3), (4, 3) and (5, 3) lie inside every board, whose smallest size is 3 by 3, so this
    // restores three free squares: one for each pawn and one for a wall.
    if (libres < 3) p.tableau[3][3] = p.tableau[4][3] = p.tableau[5][3] = true;
    p.pion1 = case_libre_au_hasard(p.tableau, p.regles, g);
    // Blocking pawn 1's square before drawing pawn 2 keeps the two pawns on different squares.
    p.tableau[p.pion1.X][p.pion1.Y] = false;
    p.pion2 = case_libre_au_hasard(p.tableau, p.regles, g);
    p.tableau[p.pion2.X][p.pion2.Y] = false;
    // The depth runs from 0 up to calcul_maxtaille inclusive, hence the + 1 on the modulus; both
    // players get that same depth.
    const int16_t profondeur =
        static_cast<int16_t>(g() % (calcul_maxtaille(p.regles.largeur, p.regles.hauteur) + 1));
    p.regles.joueur_courant = static_cast<int16_t>(g() % 2);
    p.regles.maxtaille_joueur = {profondeur, profondeur, 0};
    return p;
}

// An empty board of random size, 3 to 12 each way.
plateau plateau_vide_au_hasard(bool cavalier, std::mt19937& g) {
    plateau jeu;
    jeu.regles.cavalier = cavalier;
    jeu.regles.largeur = static_cast<int16_t>(3 + g() % 10);
    jeu.regles.hauteur = static_cast<int16_t>(3 + g() % 10);
    init_tableau(jeu.tableau, jeu.regles);
    return jeu;
}

bool un_coup_vers_case_libre(const type_pos& depart, const type_pos& arrivee, const position& p) {
    return dep_valide(arrivee, depart, p.tableau, p.regles);
}

// Builds the trace shown with a failing check: a header with the movement kind, the size and
// player 0's depth, then one text row per board row, with 1 and 2 for the pawns, a dot for a free
// square and # for a blocked one.
std::string decrit(const position& p) {
    std::string s = (p.regles.cavalier ? "knight " : "king ") + std::to_string(p.regles.largeur) +
                    "x" + std::to_string(p.regles.hauteur) + " depth " +
                    std::to_string(p.regles.maxtaille_joueur[0]) + "\n";
    for (int y = 3; y <= p.regles.hauteur + 2; ++y) {
        for (int x = 3; x <= p.regles.largeur + 2; ++x) {
            const type_pos c{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            s += c == p.pion1 ? '1' : c == p.pion2 ? '2' : p.tableau[x][y] ? '.' : '#';
        }
        s += '\n';
    }
    return s;
}

// The bool parameter becomes regles.cavalier: false runs king moves, true runs knight moves.
class PositionsAuHasard : public testing::TestWithParam<bool> {};

TEST_P(PositionsAuHasard, EveryProcedureKeepsTheBoardAndMovesOnlyToAFreeSquareOneMoveAway) {
    const bool cavalier = GetParam();
    // Each movement kind has its own seed, so the two runs check different positions.
    std::mt19937 g(cavalier ? 2024u : 1999u);
    // A single clock serves all 150 positions, so its reseeds keep moving on instead of restarting
    // with each position.
    generateur_horloge hasard = generateur_fixe(1000.0f);
    for (int n = 0; n < 150; ++n) {
        position p = position_au_hasard(cavalier, g);
        const type_regles& regles = p.regles;
        // The copy lets each call below be checked for leaving the board exactly as it found it.
        const type_tableau avant = p.tableau;
        const int16_t profondeur = regles.maxtaille_joueur[0];
        SCOPED_TRACE(decrit(p));
        // mobile is true when compte_case_dep finds at least one square for pawn 1; it decides
        // which expectations apply to the wall and whether moves are asked for at all.
        const bool mobile = compte_case_dep(p.pion1.X, p.pion1.Y, p.tableau, regles) > 0;

        type_tableau_dep t;
        // The offset table t covers -2 to 2 both ways, enough for king and knight offsets; every
        // offset that is a legal move must score at least 1, and every other offset, (0, 0)
        // included, must score exactly 0.
        calcul_tab_dep(p.pion1.X, p.pion1.Y, t, profondeur, p.tableau, regles);
        ASSERT_EQ(p.tableau, avant);
        for (int i = -2; i <= 2; ++i)
            for (int j = -2; j <= 2; ++j) {
                const type_pos d{static_cast<int16_t>(p.pion1.X + i),
                                 static_cast<int16_t>(p.pion1.Y + j)};
                if (un_coup_vers_case_libre(p.pion1, d, p))
                    EXPECT_GE(t(i, j), 1.0f);
                else
                    EXPECT_EQ(t(i, j), 0.0f);
            }

        // The wall aimed at pawn 1, by pawn 2.
        type_pos mur = p.pion1;
        float valeur = 0.0f;
        // The wall square starts on pawn 1's square and comes back as the chosen square; a mobile
        // pawn gets a wall on one of its own destinations with a value of at least 1, and a
        // blocked pawn gets valeur_pion_bloque.
        place_casenoir(mur, p.pion2, p.pion1, valeur, profondeur, p.tableau, regles, hasard);
        ASSERT_EQ(p.tableau, avant);
        EXPECT_TRUE(p.tableau[mur.X][mur.Y]);
        if (mobile) {
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, mur, p));
            EXPECT_GE(valeur, 1.0f);
        } else {
            EXPECT_EQ(valeur, valeur_pion_bloque);
        }

        if (!mobile) continue;  // the callers never ask a blocked pawn to move
        // choix_dep_niveau is tried at levels 1 to 4 and dep_ordi only at levels 1 to 3; each call
        // starts again from pawn 1's square, because the call before it moved pos.
        for (int16_t niveau = 1; niveau <= 4; ++niveau) {
            type_pos pos = p.pion1;
            type_pos case_mur{};
            choix_dep_niveau(pos, p.pion2, case_mur, profondeur, niveau, p.tableau, regles, hasard);
            ASSERT_EQ(p.tableau, avant) << "level " << niveau;
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, pos, p)) << "level " << niveau;

            if (niveau == 4) continue;
            pos = p.pion1;
            dep_ordi(pos, p.pion2, case_mur, profondeur, niveau, p.tableau, regles, hasard);
            ASSERT_EQ(p.tableau, avant) << "decision, level " << niveau;
            EXPECT_TRUE(un_coup_vers_case_libre(p.pion1, pos, p)) << "decision, level " << niveau;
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
        plateau jeu = plateau_vide_au_hasard(cavalier, g);
        // Half the boards get the other pawn, placed inside the central band on both axes: 3 +
        // saut plus a draw below the band's width, so for side 10 (saut 3, width 6) the columns
        // run from 6 to 11.
        if (g() % 2) {
            // Often on the band, to test the retries and the 3 by 3 corner.
            const type_bande bc = bande_centrale(jeu.regles.largeur);
            const type_bande bl = bande_centrale(jeu.regles.hauteur);
            const type_pos autre{static_cast<int16_t>(3 + bc.saut + g() % bc.largeur),
                                 static_cast<int16_t>(3 + bl.saut + g() % bl.largeur)};
            jeu.tableau[autre.X][autre.Y] = false;
        }
        const type_tableau avant = jeu.tableau;
        type_pos pos{};
        // The depth is drawn from 0 to 24, and the board is expected back untouched.
        place_pion_ordi(pos, static_cast<int16_t>(g() % 25), jeu.tableau, jeu.regles, hasard);
        ASSERT_EQ(jeu.tableau, avant);
        ASSERT_TRUE(jeu.tableau[pos.X][pos.Y]);
        bool voisin_libre = false;
        // The pawn must be able to move at once: some square pos - d is free, for a move offset d
        // other than (0, 0).
        for (const type_pos& d : deplacements(cavalier))
            if (!(d == type_pos{0, 0}) && jeu.tableau[pos.X - d.X][pos.Y - d.Y])
                voisin_libre = true;
        EXPECT_TRUE(voisin_libre) << jeu.regles.largeur << "x" << jeu.regles.hauteur;
    }
}

// Whole games between two computers: placements, then moves and walls until
// a pawn is blocked. Every move is legal and every wall goes on a free
// square.
TEST_P(PositionsAuHasard, ComputerGamesOnlyMakeLegalMoves) {
    const bool cavalier = GetParam();
    std::mt19937 g(cavalier ? 31u : 32u);
    generateur_horloge hasard = generateur_fixe(20000.0f);
    // Twelve games per movement kind, each on a fresh empty board.
    for (int partie = 0; partie < 12; ++partie) {
        plateau jeu = plateau_vide_au_hasard(cavalier, g);
        type_regles& regles = jeu.regles;
        type_pos pions[2] = {};
        type_pos case_mur{};
        const int16_t niveaux[2] = {static_cast<int16_t>(1 + g() % 3),
                                    static_cast<int16_t>(1 + g() % 3)};
        // Depth by level: level 1 gives 0, level 2 the longer side and level 3 calcul_maxtaille,
        // so a 5 by 8 board at level 2 looks 8 deep.
        for (int i = 0; i < 2; ++i)
            regles.maxtaille_joueur[i] =
                niveaux[i] == 1   ? 0
                : niveaux[i] == 2 ? static_cast<int16_t>(std::max(regles.largeur, regles.hauteur))
                                  : calcul_maxtaille(regles.largeur, regles.hauteur);
        // Player 0 places first, and its square is blocked before player 1 places, so the second
        // placement sees the first pawn.
        for (int i = 0; i < 2; ++i) {
            regles.joueur_courant = static_cast<int16_t>(i);
            place_pion_ordi(pions[i], regles.maxtaille_joueur[i], jeu.tableau, regles, hasard);
            ASSERT_TRUE(jeu.tableau[pions[i].X][pions[i].Y]);
            jeu.tableau[pions[i].X][pions[i].Y] = false;
        }
        regles.joueur_courant = 0;
        // Each turn frees the old square, blocks the new one and blocks a wall square, a net loss
        // of one free square; a 12 by 12 board starts with 142 free squares after the placements,
        // so a pawn is blocked well before 300 turns, as the check after the loop requires.
        for (int tour = 0; tour < 300; ++tour) {
            if (pion_bloque(pions[0], jeu.tableau, regles) ||
                pion_bloque(pions[1], jeu.tableau, regles))
                break;
            const int moi = regles.joueur_courant;
            const int lui = 1 - moi;
            const type_pos ancien = pions[moi];
            // dep_ordi moves the current pawn in place; case_mur passes it the wall placed on the
            // turn before.
            dep_ordi(pions[moi], pions[lui], case_mur, regles.maxtaille_joueur[moi], niveaux[moi],
                     jeu.tableau, regles, hasard);
            ASSERT_TRUE(dep_valide(pions[moi], ancien, jeu.tableau, regles));
            // The test updates the board itself, since the first test shows that dep_ordi leaves
            // the board as it found it.
            jeu.tableau[ancien.X][ancien.Y] = true;
            jeu.tableau[pions[moi].X][pions[moi].Y] = false;

            // The mover walls off the opponent: the search starts from the opponent's square and
            // uses the opponent's depth, and the chosen square must be free before it is blocked.
            case_mur = pions[lui];
            float valeur = 0.0f;
            place_casenoir(case_mur, pions[moi], pions[lui], valeur, regles.maxtaille_joueur[lui],
                           jeu.tableau, regles, hasard);
            ASSERT_TRUE(jeu.tableau[case_mur.X][case_mur.Y]);
            jeu.tableau[case_mur.X][case_mur.Y] = false;
            regles.joueur_courant = static_cast<int16_t>(lui);
        }
        EXPECT_TRUE(pion_bloque(pions[0], jeu.tableau, regles) ||
                    pion_bloque(pions[1], jeu.tableau, regles));
    }
}

// Names the two instances in the test output: Roi for king moves and Cavalier for knight moves.
INSTANTIATE_TEST_SUITE_P(LesDeuxMouvements, PositionsAuHasard, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? "Cavalier" : "Roi";
                         });

}  // namespace
