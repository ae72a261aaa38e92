#include "computer_player/evaluation.h"

#include <random>

#include <gtest/gtest.h>

#include "rules/board.h"
#include "tests/support/board_picture.h"

namespace {

type_regles regles_mouvement(bool cavalier) {
    type_regles regles;
    regles.cavalier = cavalier;
    return regles;
}

struct valeur_attendue {
    int i;
    int j;
    float valeur;
};

// Every cell of the move table is 0 except those listed.
void verifie_table(const type_tableau_dep& t, std::initializer_list<valeur_attendue> non_nuls) {
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j) {
            float attendu = 0.0f;
            for (const valeur_attendue& v : non_nuls)
                if (v.i == i && v.j == j) attendu = v.valeur;
            EXPECT_EQ(t(i, j), attendu) << "offset (" << i << ", " << j << ")";
        }
}

TEST(CalculMaxtaille, IsTwiceTheLargerDimension) {
    EXPECT_EQ(calcul_maxtaille(12, 3), 24);
    EXPECT_EQ(calcul_maxtaille(3, 3), 6);
    EXPECT_EQ(calcul_maxtaille(5, 7), 14);
}

TEST(CompteCaseDep, CountsTheFreeDestinationsOfASquare) {
    struct cas {
        bool cavalier;
        int16_t X, Y;
        int16_t attendu;
    };
    const cas cases[] = {
        {false, 5, 5, 9},  // inner square, itself included
        {false, 3, 3, 4},  // corner: itself and three neighbours
        {true, 3, 3, 2},
        {true, 5, 5, 8},
    };
    for (const cas& c : cases) {
        type_regles regles = regles_mouvement(c.cavalier);
        type_tableau tableau{};
        pose_plateau(tableau, regles, {"......", "......", "......", "......", "......", "......"});
        EXPECT_EQ(compte_case_dep(c.X, c.Y, tableau, regles), c.attendu)
            << (c.cavalier ? "knight" : "king") << " at (" << c.X << ", " << c.Y << ")";
    }

    type_regles regles = regles_mouvement(false);
    type_tableau tableau{};
    const auto p = pose_plateau(tableau, regles, {"1#.", "##.", "..."});
    EXPECT_EQ(compte_case_dep(p.pion1.X, p.pion1.Y, tableau, regles), 0);
}

TEST(CompteCaseDep2, AddsTheFreeDestinationsInMoveOrderRoundingEachSum) {
    type_regles regles = regles_mouvement(false);
    type_tableau tableau{};
    pose_plateau(tableau, regles, {"...", ".#.", "..."});
    type_tableau_travail t{};
    // Around (4, 4): (3, 3) first in move order, then (4, 3), (5, 3).
    t[3][3] = 16777216.0f;  // 2^24: adding 1 to it rounds back to it
    t[4][3] = 1.0f;
    t[5][3] = 1.0f;
    t[4][4] = 1000.0f;  // the wall at (4, 4) is not added
    EXPECT_EQ(compte_case_dep2(4, 4, t, tableau, regles), 16777216.0f);

    t[3][3] = 1.0f;
    t[5][3] = 0.0f;
    t[5][5] = 16777216.0f;  // last in move order: 1 + 1 + 2^24 is exact
    EXPECT_EQ(compte_case_dep2(4, 4, t, tableau, regles), 16777218.0f);
}

// A pass writes, on every playing square, exactly what compte_case_dep2
// gives (0 on a blocked one), and nothing elsewhere: random boards, with the
// cells of a larger earlier game beyond the frame, and previous values that
// are large enough to round and that are not 0 on blocked cells.
TEST(RempliTableau, WritesCompteCaseDep2OnEveryPlayingSquareAndNothingElse) {
    std::mt19937 g(77);
    for (int n = 0; n < 200; ++n) {
        type_regles regles = regles_mouvement(n % 2 == 1);
        type_tableau tableau{};
        regles.largeur = regles.hauteur = 12;
        init_tableau(tableau, regles);
        regles.largeur = static_cast<int16_t>(3 + g() % 10);
        regles.hauteur = static_cast<int16_t>(3 + g() % 10);
        init_tableau(tableau, regles);
        for (int x = 3; x <= regles.largeur + 2; ++x)
            for (int y = 3; y <= regles.hauteur + 2; ++y)
                if (g() % 4 == 0) tableau[x][y] = false;
        type_tableau_travail avant{};
        type_tableau_travail apres{};
        std::uniform_real_distribution<float> valeur(0.0f, 3.0e7f);
        for (auto& colonne : avant)
            for (float& v : colonne) v = g() % 3 == 0 ? static_cast<float>(g() % 10) : valeur(g);
        for (auto& colonne : apres)
            for (float& v : colonne) v = -1.0f;
        rempli_tableau(apres, avant, tableau, regles);
        for (int x = 0; x < taille_tableau; ++x)
            for (int y = 0; y < taille_tableau; ++y) {
                const bool jouable =
                    x >= 3 && x <= regles.largeur + 2 && y >= 3 && y <= regles.hauteur + 2;
                const float attendu = !jouable        ? -1.0f
                                      : tableau[x][y] ? compte_case_dep2(static_cast<int16_t>(x),
                                                                         static_cast<int16_t>(y),
                                                                         avant, tableau, regles)
                                                      : 0.0f;
                ASSERT_EQ(apres[x][y], attendu) << "(" << x << ", " << y << ") board " << n;
            }
    }
}

TEST(CalculTabDep, KingOnThreeByThreeCountsWalksOfDepthPlusOneMoves) {
    struct cas {
        int16_t profondeur;
        float droite, bas, diagonale;
    };
    const cas cases[] = {{0, 5, 5, 8}, {1, 28, 28, 42}, {2, 154, 154, 234}};
    for (const cas& c : cases) {
        type_regles regles = regles_mouvement(false);
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, {"1..", "...", "..."});
        const type_tableau avant = tableau;
        type_tableau_dep t;
        t(-2, -2) = 99.0f;  // every cell is written
        calcul_tab_dep(p.pion1.X, p.pion1.Y, t, c.profondeur, tableau, regles);
        SCOPED_TRACE(c.profondeur);
        verifie_table(t, {{1, 0, c.droite}, {0, 1, c.bas}, {1, 1, c.diagonale}});
        EXPECT_EQ(tableau, avant);
    }
}

TEST(CalculTabDep, KnightCountsItsOwnSquareAsFreeAndLeavesItBlocked) {
    struct cas {
        int16_t profondeur;
        float valeur;
    };
    const cas cases[] = {{0, 6}, {1, 29}};
    for (const cas& c : cases) {
        type_regles regles = regles_mouvement(true);
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles,
                                    {"1.....", "......", "......", "......", "......", "......"});
        type_tableau attendu = tableau;
        type_tableau_dep t;
        calcul_tab_dep(p.pion1.X, p.pion1.Y, t, c.profondeur, tableau, regles);
        SCOPED_TRACE(c.profondeur);
        verifie_table(t, {{1, 2, c.valeur}, {2, 1, c.valeur}});
        EXPECT_EQ(tableau, attendu);

        // A free square evaluated with knight moves is blocked afterwards.
        calcul_tab_dep(5, 5, t, c.profondeur, tableau, regles);
        attendu[5][5] = false;
        EXPECT_EQ(tableau, attendu);
    }
}

TEST(CalculTabDep, BlockedDestinationsAndTheOwnSquareAreWorthNothing) {
    type_regles regles = regles_mouvement(false);
    type_tableau tableau{};
    pose_plateau(tableau, regles, {"....", ".#..", "....", "...."});
    const type_tableau avant = tableau;
    type_tableau_dep t;
    // From the free square (5, 5): the wall at (4, 4) is (-1, -1).
    calcul_tab_dep(5, 5, t, 3, tableau, regles);
    EXPECT_EQ(t(-1, -1), 0.0f);
    EXPECT_EQ(t(0, 0), 0.0f);
    EXPECT_GT(t(1, 1), 0.0f);
    EXPECT_EQ(tableau, avant);  // king moves change nothing
}

TEST(CalculTabDep, DepthZeroAndNegativeDepthsGiveTheSameTable) {
    for (bool cavalier : {false, true}) {
        type_regles regles = regles_mouvement(cavalier);
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, {".....", ".#...", "..1..", "...#.", "....."});
        type_tableau_dep zero, negatif;
        calcul_tab_dep(p.pion1.X, p.pion1.Y, zero, 0, tableau, regles);
        for (int16_t profondeur : {-1, -24}) {
            calcul_tab_dep(p.pion1.X, p.pion1.Y, negatif, profondeur, tableau, regles);
            EXPECT_EQ(negatif.valeurs, zero.valeurs) << profondeur;
        }
        if (!cavalier) {
            EXPECT_EQ(zero(1, 0), compte_case_dep(6, 5, tableau, regles));
        }
    }
}

TEST(GereTableau, EachPassReadsOnlyThePreviousOne) {
    // A 3 by 1 strip of free squares in a 3 by 3 board: with the previous
    // pass only, the middle square of the strip gets 1 + 1 + 1 = 3 after one
    // pass from all ones; a pass that reused its own results would differ.
    type_regles regles = regles_mouvement(false);
    type_tableau tableau{};
    pose_plateau(tableau, regles, {"...", "###", "###"});
    type_tableau_travail t{};
    for (int x = 3; x <= 5; ++x) t[x][3] = 1.0f;
    gere_tableau(t, 2, tableau, regles);
    // Pass 1: 2, 3, 2. Pass 2: 5, 7, 5.
    EXPECT_EQ(t[3][3], 5.0f);
    EXPECT_EQ(t[4][3], 7.0f);
    EXPECT_EQ(t[5][3], 5.0f);
    EXPECT_EQ(t[4][4], 0.0f);
}

}  // namespace
