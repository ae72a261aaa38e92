#include "rules/board.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

etat_jeu jeu_de_taille(int largeur, int hauteur) {
    etat_jeu jeu;
    jeu.largeur = static_cast<int16_t>(largeur);
    jeu.hauteur = static_cast<int16_t>(hauteur);
    return jeu;
}

// Checks columns and rows 0 to `jusqua`: free exactly on the playing squares
// of a largeur by hauteur board, except row and column 0 which stay blocked.
void verifie_cadre(const etat_jeu& jeu, int jusqua) {
    for (int x = 0; x <= jusqua; ++x)
        for (int y = 0; y <= jusqua; ++y) {
            const bool jouable = x >= 3 && x <= jeu.largeur + 2 && y >= 3 && y <= jeu.hauteur + 2;
            EXPECT_EQ(jeu.tableau[x][y], jouable) << "cell (" << x << ", " << y << ")";
        }
}

TEST(InitTableau, ThreeByThreeHasItsFrameAndClearsTheEndOfGame) {
    etat_jeu jeu = jeu_de_taille(3, 3);
    jeu.fin_partie = true;
    init_tableau(jeu.tableau, jeu);
    EXPECT_FALSE(jeu.fin_partie);
    verifie_cadre(jeu, 7);
}

TEST(InitTableau, SmallerBoardAfterALargerOneLeavesCellsBeyondItsFrame) {
    etat_jeu jeu = jeu_de_taille(12, 12);
    init_tableau(jeu.tableau, jeu);
    jeu.tableau[5][5] = false;  // a wall of the first game
    jeu.largeur = 6;
    jeu.hauteur = 6;
    init_tableau(jeu.tableau, jeu);
    verifie_cadre(jeu, 10);  // the wall is gone too
    // Beyond column or row 10 the 12 by 12 game's cells are still there.
    EXPECT_TRUE(jeu.tableau[11][5]);
    EXPECT_TRUE(jeu.tableau[5][11]);
    EXPECT_TRUE(jeu.tableau[14][14]);
    EXPECT_FALSE(jeu.tableau[15][14]);
}

TEST(CaseHasard, DrawsAgainUntilTheSquareIsFreeAndReseedsOnlyOnce) {
    etat_jeu jeu;
    const auto p = pose_plateau(jeu, {
        "##.",
        "###",
        "#1#",
    });
    (void)p;
    // (3, 3) is a wall, (6, 3) the frame, then (5, 3) is free.
    generateur_script hasard{0.0f, 0.0f, 0.99f, 0.0f, 0.6f, 0.1f};
    type_pos pos{};
    case_hasard(pos, jeu.tableau, jeu, hasard);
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
        {4, 0.125f, 4, 4},               // 3.5 goes to 4
        {4, 0.375f, 4, 4},               // 4.5 goes to 4
        {4, 0.625f, 6, 6},               // 5.5 goes to 6
        {6, 0x1.aaaaa8p-2f, 6, 5},       // float 5.5, exact 5.49999976
        {4, 0x1.800004p-2f, 4, 5},       // float 4.5, exact 4.50000024
        {12, 0x1.fffffep-1f, 15, 15},    // the largest draw lands in the frame
    };
    for (const cas& c : cases) {
        etat_jeu jeu = jeu_de_taille(c.taille, c.taille);
        init_tableau(jeu.tableau, jeu);
        generateur_script hasard{c.tirage, c.tirage, 0.0f, 0.0f};
        type_pos pos{};
        case_hasard(pos, jeu.tableau, jeu, hasard);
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
        etat_jeu jeu = jeu_de_taille(taille, taille);
        init_tableau(jeu.tableau, jeu);
        const float r = static_cast<float>(k) / pas;
        generateur_script hasard = colonnes ? generateur_script{r, 0.0f, 0.0f, 0.0f}
                                            : generateur_script{0.0f, r, 0.0f, 0.0f};
        type_pos pos{};
        case_hasard(pos, jeu.tableau, jeu, hasard);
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
