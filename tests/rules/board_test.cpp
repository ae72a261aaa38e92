#include "rules/board.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

type_regles regles_de_taille(int largeur, int hauteur) {
    type_regles regles;
    regles.largeur = static_cast<int16_t>(largeur);
    regles.hauteur = static_cast<int16_t>(hauteur);
    return regles;
}

// Checks columns and rows 0 to `jusqua`: free exactly on the playing squares
// of a largeur by hauteur board, except row and column 0 which stay blocked.
void verifie_cadre(const type_tableau& tableau, const type_regles& regles, int jusqua) {
    for (int x = 0; x <= jusqua; ++x)
        for (int y = 0; y <= jusqua; ++y) {
            const bool jouable =
                x >= 3 && x <= regles.largeur + 2 && y >= 3 && y <= regles.hauteur + 2;
            EXPECT_EQ(tableau[x][y], jouable) << "cell (" << x << ", " << y << ")";
        }
}

TEST(InitTableau, ThreeByThreeHasItsFrame) {
    const type_regles regles = regles_de_taille(3, 3);
    type_tableau tableau{};
    init_tableau(tableau, regles);
    verifie_cadre(tableau, regles, 7);
}

TEST(InitTableau, SmallerBoardAfterALargerOneLeavesCellsBeyondItsFrame) {
    type_regles regles = regles_de_taille(12, 12);
    type_tableau tableau{};
    init_tableau(tableau, regles);
    tableau[5][5] = false;  // a wall of the first game
    regles.largeur = 6;
    regles.hauteur = 6;
    init_tableau(tableau, regles);
    verifie_cadre(tableau, regles, 10);  // the wall is gone too
    // Beyond column or row 10 the 12 by 12 game's cells are still there.
    EXPECT_TRUE(tableau[11][5]);
    EXPECT_TRUE(tableau[5][11]);
    EXPECT_TRUE(tableau[14][14]);
    EXPECT_FALSE(tableau[15][14]);
}

TEST(CaseHasard, DrawsAgainUntilTheSquareIsFreeAndReseedsOnlyOnce) {
    type_regles regles;
    type_tableau tableau{};
    const auto p = pose_plateau(tableau, regles,
                                {
                                    "##.",
                                    "###",
                                    "#1#",
                                });
    (void)p;
    // (3, 3) is a wall, (6, 3) the frame, then (5, 3) is free.
    generateur_script hasard{0.0f, 0.0f, 0.99f, 0.0f, 0.6f, 0.1f};
    type_pos pos{};
    case_hasard(pos, tableau, regles, hasard);
    EXPECT_EQ(pos, (type_pos{5, 3}));
    EXPECT_EQ(hasard.journal(), "RDDDDDD");
}

TEST(CaseHasard, ColumnIsRoundedInSinglePrecisionAndRowFromTheExactValue) {
    struct cas {
        int taille;
        float tirage;
        int16_t colonne;  // float(tirage * taille) + 3, halves to even
        int16_t ligne;    // exact tirage * taille + 3, halves to even
    };
    const cas cases[] = {
        {4, 0.125f, 4, 4},             // 3.5 goes to 4
        {4, 0.375f, 4, 4},             // 4.5 goes to 4
        {4, 0.625f, 6, 6},             // 5.5 goes to 6
        {6, 0x1.aaaaa8p-2f, 6, 5},     // float 5.5, exact 5.49999976
        {4, 0x1.800004p-2f, 4, 5},     // float 4.5, exact 4.50000024
        {12, 0x1.fffffep-1f, 15, 15},  // the largest draw lands in the frame
    };
    for (const cas& c : cases) {
        const type_regles regles = regles_de_taille(c.taille, c.taille);
        type_tableau tableau{};
        init_tableau(tableau, regles);
        generateur_script hasard{c.tirage, c.tirage, 0.0f, 0.0f};
        type_pos pos{};
        case_hasard(pos, tableau, regles, hasard);
        if (c.colonne <= c.taille + 2 && c.ligne <= c.taille + 2) {
            EXPECT_EQ(pos, (type_pos{c.colonne, c.ligne})) << "draw " << c.tirage;
            EXPECT_EQ(hasard.restants(), 2u);
        } else {
            // A frame square is drawn again: the second pair gives (3, 3).
            EXPECT_EQ(pos, (type_pos{3, 3})) << "draw " << c.tirage;
            EXPECT_EQ(hasard.restants(), 0u);
        }
    }
}

// The share of each column (or row) over the draws k / 4096, which are
// evenly spread over [0, 1): pairs that land in the frame are drawn again.
std::map<int, double> repartition(int taille, bool colonnes) {
    std::map<int, int> compte;
    int acceptes = 0;
    constexpr int pas = 4096;
    for (int k = 0; k < pas; ++k) {
        const type_regles regles = regles_de_taille(taille, taille);
        type_tableau tableau{};
        init_tableau(tableau, regles);
        const float r = static_cast<float>(k) / pas;
        generateur_script hasard = colonnes ? generateur_script{r, 0.0f, 0.0f, 0.0f}
                                            : generateur_script{0.0f, r, 0.0f, 0.0f};
        type_pos pos{};
        case_hasard(pos, tableau, regles, hasard);
        if (hasard.restants() == 2u) {
            ++compte[colonnes ? pos.X : pos.Y];
            ++acceptes;
        }
    }
    std::map<int, double> part;
    for (const auto& [v, n] : compte) part[v] = static_cast<double>(n) / acceptes;
    return part;
}

TEST(CaseHasard, FirstColumnAndRowAreHalfAsLikelyAsTheOthers) {
    for (const bool colonnes : {true, false}) {
        const auto trois = repartition(3, colonnes);
        ASSERT_EQ(trois.size(), 3u);
        EXPECT_NEAR(trois.at(3), 1.0 / 5, 1e-3);
        EXPECT_NEAR(trois.at(4), 2.0 / 5, 1e-3);
        EXPECT_NEAR(trois.at(5), 2.0 / 5, 1e-3);

        const auto six = repartition(6, colonnes);
        ASSERT_EQ(six.size(), 6u);
        EXPECT_NEAR(six.at(3), 1.0 / 11, 1e-3);
        for (int v = 4; v <= 8; ++v) EXPECT_NEAR(six.at(v), 2.0 / 11, 1e-3) << v;
    }
}

}  // namespace
