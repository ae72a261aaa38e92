#include "computer_player/starting_square.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rules/moves.h"
#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

constexpr float tirage_max = 0x1.fffffep-1f;

std::vector<std::string> plateau_vide(int largeur, int hauteur) {
    return std::vector<std::string>(hauteur, std::string(largeur, '.'));
}

TEST(BandeCentrale, SkipsThreeTenthsAndKeepsSixTenthsOfEveryAxis) {
    struct cas {
        int16_t n, saut, largeur;
    };
    const cas cases[] = {{3, 0, 1}, {4, 1, 2}, {5, 1, 3},  {6, 1, 3},  {7, 2, 4},
                         {8, 2, 4}, {9, 2, 5}, {10, 3, 6}, {11, 3, 6}, {12, 3, 7}};
    for (const cas& c : cases) {
        const type_bande b = bande_centrale(c.n);
        EXPECT_EQ(b.saut, c.saut) << c.n;
        EXPECT_EQ(b.largeur, c.largeur) << c.n;
    }
}

// The square drawn is the first and last of the band for the smallest and
// largest draws, on every axis length; the pawn starts one move from it.
TEST(PlacePionOrdi, DrawsTheCornersOfTheBandOnEveryBoardSize) {
    for (int n = 3; n <= 12; ++n)
        for (float r : {0.0f, tirage_max}) {
            type_regles regles;
            type_tableau tableau{};
            pose_plateau(tableau, regles, plateau_vide(n, 15 - n));
            const type_tableau avant = tableau;
            const type_bande colonnes = bande_centrale(regles.largeur);
            const type_bande lignes = bande_centrale(regles.hauteur);
            const int16_t bord = r == 0.0f ? 0 : 1;
            const type_pos tire{
                static_cast<int16_t>(3 + colonnes.saut + bord * (colonnes.largeur - 1)),
                static_cast<int16_t>(3 + lignes.saut + bord * (lignes.largeur - 1))};
            // Two draws for the square, up to eight coin flips after.
            generateur_script hasard{r, r, 0, 0, 0, 0, 0, 0, 0, 0};
            type_pos pos{};
            place_pion_ordi(pos, 0, tableau, regles, hasard);
            EXPECT_EQ(hasard.journal().substr(0, 3), "RDD") << n;
            EXPECT_TRUE(a_portee(pos.X, pos.Y, tire, 1, regles)) << n << " " << r;
            EXPECT_FALSE(pos == tire) << n;
            EXPECT_TRUE(tableau[pos.X][pos.Y]);
            EXPECT_EQ(tableau, avant);
        }
}

TEST(PlacePionOrdi, TwelveByThreeDrawsColumnsSixToTwelveOnRowThree) {
    struct cas {
        float r1, r2;
        type_pos tire;
    };
    const cas cases[] = {
        {0.0f, 0.0f, {6, 3}}, {0.5f, tirage_max, {9, 3}}, {tirage_max, 0.3f, {12, 3}}};
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = true;
        pose_plateau(tableau, regles, plateau_vide(12, 3));
        generateur_script hasard{c.r1, c.r2, 0, 0, 0, 0, 0, 0, 0, 0};
        type_pos pos{};
        place_pion_ordi(pos, 4, tableau, regles, hasard);
        EXPECT_TRUE(a_portee(pos.X, pos.Y, c.tire, 1, regles)) << c.tire.X;
        EXPECT_TRUE(tableau[pos.X][pos.Y]);
    }
}

TEST(PlacePionOrdi, ATakenSquareCostsANewAttemptWithItsOwnReseed) {
    type_regles regles;
    type_tableau tableau{};
    const auto p =
        pose_plateau(tableau, regles, {"......", "......", "......", "...2..", "......", "......"});
    // (6, 6), the other pawn's square, first; then (5, 5).
    generateur_script hasard{tirage_max, tirage_max, 0.5f, 0.5f};
    hasard.ajoute({0, 0, 0, 0, 0, 0, 0, 0});
    type_pos pos{};
    ASSERT_EQ(p.pion2, (type_pos{6, 6}));
    place_pion_ordi(pos, 0, tableau, regles, hasard);
    EXPECT_EQ(hasard.journal().substr(0, 6), "RDDRDD");
    EXPECT_TRUE(a_portee(pos.X, pos.Y, type_pos{5, 5}, 1, regles));
    EXPECT_FALSE(pos == p.pion2);
    EXPECT_TRUE(tableau[pos.X][pos.Y]);
}

TEST(PlacePionOrdi, ThreeByThreeStartsFromTheCorner) {
    struct cas {
        const char* nom;
        bool cavalier;
        std::vector<std::string> plateau;
        float pile_ou_face;  // the draw for the last equal move
        type_pos attendu;
        std::string journal;
    };
    const cas cases[] = {
        // (4, 3), (3, 4), (4, 4) are worth 6, 6 and 9.
        {"king", false, {"...", "...", "..."}, 0.5f, {4, 4}, "RDDDDDDD"},
        // (4, 5) and (5, 4) are both worth 2: the coin decides.
        {"knight, heads", true, {"...", "...", "..."}, 0.0f, {4, 5}, "RDDDDDD"},
        {"knight, tails", true, {"...", "...", "..."}, 0.5f, {5, 4}, "RDDDDDD"},
        {"knight, pawn on (4, 5)", true, {"...", "...", ".2."}, 0.5f, {5, 4}, "RDDDDDDDDD"},
    };
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = c.cavalier;
        pose_plateau(tableau, regles, c.plateau);
        const type_tableau avant = tableau;
        generateur_script hasard{tirage_max, 0.3f};
        // R, the two draws of the square, then coin flips: the last decides.
        for (std::size_t k = 4; k < c.journal.size(); ++k) hasard.ajoute({0.0f});
        hasard.ajoute({c.pile_ou_face});
        type_pos pos{};
        place_pion_ordi(pos, 0, tableau, regles, hasard);
        EXPECT_EQ(pos, c.attendu) << c.nom;
        EXPECT_EQ(hasard.journal(), c.journal) << c.nom;
        EXPECT_EQ(tableau, avant) << c.nom;
    }
}

// On 3 by 3 the band is (3, 3) alone. When the other pawn stands there, one
// draw after a reseed picks among the free squares that have a free
// neighbour, in column then row order, and the pawn moves on from there.
TEST(PlacePionOrdi, ThreeByThreeWithTheCornerTakenDrawsAmongTheOtherSquares) {
    struct cas {
        const char* nom;
        bool cavalier;
        std::vector<std::string> plateau;
        float tirage;
        type_pos tire;     // the square drawn (start of the move)
        type_pos attendu;  // (0, 0): any neighbour of `tire`
    };
    const cas cases[] = {
        // King: (3, 4), (3, 5), (4, 3), (4, 4), (4, 5), (5, 3), (5, 4), (5, 5).
        {"king, first", false, {"2..", "...", "..."}, 0.0f, {3, 4}, {0, 0}},
        {"king, last", false, {"2..", "...", "..."}, tirage_max, {5, 5}, {4, 4}},
        // Knight: the centre (4, 4) has no move and is left out, leaving
        // (3, 4), (3, 5), (4, 3), (4, 5), (5, 3), (5, 4), (5, 5); from
        // (4, 5) the only free jump is (5, 3).
        {"knight, fourth", true, {"2..", "...", "..."}, 0.5f, {4, 5}, {5, 3}},
        {"knight, last", true, {"2..", "...", "..."}, tirage_max, {5, 5}, {0, 0}},
    };
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = c.cavalier;
        pose_plateau(tableau, regles, c.plateau);
        const type_tableau avant = tableau;
        generateur_script hasard{c.tirage, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        type_pos pos{};
        place_pion_ordi(pos, 0, tableau, regles, hasard);
        EXPECT_EQ(hasard.journal().substr(0, 2), "RD") << c.nom;
        EXPECT_EQ(hasard.journal().find('R', 1), std::string::npos) << c.nom;
        EXPECT_TRUE(tableau[pos.X][pos.Y]) << c.nom;
        EXPECT_TRUE(a_portee(pos.X, pos.Y, c.tire, 1, regles)) << c.nom;
        EXPECT_FALSE(pos == c.tire) << c.nom;
        if (!(c.attendu == type_pos{0, 0})) {
            EXPECT_EQ(pos, c.attendu) << c.nom;
        }
        EXPECT_EQ(tableau, avant) << c.nom;
    }
}

TEST(PlacePionOrdi, WithoutAnySquareToMoveToItTakesAFreeSquare) {
    // King: the free squares (5, 3), (3, 5), (5, 5) have no free neighbour.
    type_regles regles;
    type_tableau tableau{};
    pose_plateau(tableau, regles, {"2#.", "###", ".#."});
    generateur_script hasard{0.5f};
    type_pos pos{};
    place_pion_ordi(pos, 0, tableau, regles, hasard);
    EXPECT_EQ(pos, (type_pos{5, 3}));  // second of (3, 5), (5, 3), (5, 5)
    EXPECT_EQ(hasard.journal(), "RD");

    // A full board: nothing to draw, pos is left alone.
    pose_plateau(tableau, regles, {"2##", "###", "##1"});
    generateur_script rien;
    pos = type_pos{7, 7};
    place_pion_ordi(pos, 0, tableau, regles, rien);
    EXPECT_EQ(pos, (type_pos{7, 7}));
    EXPECT_EQ(rien.journal(), "");
}

}  // namespace
