#include "computer_player/look_ahead.h"

#include <array>

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

// A sorted list whose first two entries are given; the others are worth 0.
type_classe deux_candidats(type_dep premier, type_dep second) {
    type_classe classe;
    classe[1] = premier;
    classe[2] = second;
    const type_dep reste[] = {{1, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {1, -1, 0}, {0, -1, 0}, {-1, 0, 0}};
    for (int k = 3; k <= 8; ++k) classe[k] = reste[k - 3];
    return classe;
}

// Mover 1 at (5, 5), opponent 2 at (3, 3) whose moves are (4, 3) and (4, 4).
// Depth 0, king moves. Candidate 1 (-1, -1) goes onto (4, 4): the opponent's
// reply is (4, 3), worth 3. Candidate 2 (1, 1) goes to (6, 6): the reply is
// (4, 4), worth 7.
TEST(ChoixDepAnticipe, PlaysTheLargestSumOfOwnAndReplyValueWithinTheRatioBound) {
    struct cas {
        float valeur1, valeur2;
        bool second;  // candidate 2 is played
    };
    const cas cases[] = {
        {10, 8, true},   // 2 < 4
        {13, 9, false},  // 4 is not less than 4: the better-ranked stays
        {10, 7, true},   // 10 / 7 < 1.5: scored, 3 < 4
        {9, 6, false},   // 9 / 6 = 1.5: candidate 2 is not scored
        {12, 8, false},  // 1.5 again
        {10, 0, false},  // a blocked second move is never scored
    };
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, {"2....", "#....", "..1..", ".....", "....."});
        const type_tableau avant = tableau;
        const type_classe classe = deux_candidats({-1, -1, c.valeur1}, {1, 1, c.valeur2});
        generateur_script hasard;
        type_pos pos = p.pion1;
        type_pos case_mur{};
        choix_dep_anticipe(pos, case_mur, p.pion2, classe, tableau, regles, hasard);
        SCOPED_TRACE(testing::Message() << c.valeur1 << " / " << c.valeur2);
        EXPECT_EQ(pos, c.second ? (type_pos{6, 6}) : (type_pos{4, 4}));
        EXPECT_EQ(case_mur, c.second ? (type_pos{4, 4}) : (type_pos{4, 3}));
        EXPECT_EQ(hasard.journal(), "");
        EXPECT_EQ(tableau, avant);
    }
}

// Same board: after (-1, -1) the reply is worth 3, after (0, -1) 6 (the
// mover on (5, 4) takes a square from (4, 4)), after (1, 1) 7. Own values 10,
// 8, 8: candidate 2 wins (2 < 3), then candidate 3 is measured against
// candidate 2 (0 < 1), not against candidate 1 (2 < 1 would keep candidate 2).
TEST(ChoixDepAnticipe, EachCandidateIsMeasuredAgainstTheCurrentBest) {
    type_regles regles;
    type_tableau tableau{};
    const auto p = pose_plateau(tableau, regles, {"2....", "#....", "..1..", ".....", "....."});
    const type_tableau avant = tableau;
    type_classe classe;
    const type_dep liste[] = {{-1, -1, 10}, {0, -1, 8}, {1, 1, 8},  {1, 0, 0},
                              {-1, 1, 0},   {1, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
    for (int k = 1; k <= 8; ++k) classe[k] = liste[k - 1];
    generateur_script hasard;
    type_pos pos = p.pion1;
    type_pos case_mur{};
    choix_dep_anticipe(pos, case_mur, p.pion2, classe, tableau, regles, hasard);
    EXPECT_EQ(pos, (type_pos{6, 6}));
    EXPECT_EQ(case_mur, (type_pos{4, 4}));
    EXPECT_EQ(hasard.journal(), "");
    EXPECT_EQ(tableau, avant);
}

TEST(ChoixDepAnticipe, AMoveThatLeavesTheOpponentWithoutAMoveLosesToOneThatDoesNot) {
    type_regles regles;
    type_tableau tableau{};
    // The opponent's only move is (4, 4): candidate 1 takes it.
    const auto p = pose_plateau(tableau, regles, {"2#...", "#....", "..1..", ".....", "....."});
    const type_tableau avant = tableau;
    const type_classe classe = deux_candidats({-1, -1, 10}, {1, 1, 7});
    // Candidate 1: the wall goes on a random free square (6, 6).
    generateur_script hasard{0.5f, 0.5f};
    type_pos pos = p.pion1;
    type_pos case_mur{};
    choix_dep_anticipe(pos, case_mur, p.pion2, classe, tableau, regles, hasard);
    EXPECT_EQ(hasard.journal(), "RDD");
    EXPECT_EQ(pos, (type_pos{6, 6}));
    EXPECT_EQ(case_mur, (type_pos{4, 4}));
    EXPECT_EQ(tableau, avant);
}

TEST(ChoixDepAnticipe, ScoresAtMostSevenCandidates) {
    type_regles regles;
    type_tableau tableau{};
    // The opponent's two moves tie, so each scoring costs one draw.
    const auto p = pose_plateau(tableau, regles,
                                {
                                    "2...........",
                                    ".#..........",
                                    "............",
                                    "............",
                                    "............",
                                    "............",
                                    "............",
                                    "............",
                                    "........1...",
                                    "............",
                                    "............",
                                    "............",
                                });
    type_classe classe;
    const type_dep huit[] = {{1, 1, 5},  {0, 1, 5},  {-1, 1, 5}, {1, 0, 5},
                             {-1, 0, 5}, {1, -1, 5}, {0, -1, 5}, {-1, -1, 5}};
    for (int k = 1; k <= 8; ++k) classe[k] = huit[k - 1];
    generateur_script hasard{0, 0, 0, 0, 0, 0, 0, 0};
    type_pos pos = p.pion1;
    type_pos case_mur{};
    choix_dep_anticipe(pos, case_mur, p.pion2, classe, tableau, regles, hasard);
    EXPECT_EQ(hasard.journal(), "DDDDDDD");
    EXPECT_EQ(pos, (type_pos{12, 12}));
    EXPECT_EQ(case_mur, (type_pos{4, 3}));  // the first of the tie
}

TEST(ChoixDepAnticipe, RepliesAreValuedAtTheDepthOfThePlayerToMove) {
    // The board of the first test: at depth 0 the replies are worth 3 and 7,
    // at depth 1 16 and 47. With own values 20 and 14 (a loss of 6) only
    // the second gain is large enough.
    struct cas {
        std::array<int16_t, 3> profondeurs;
        bool second;
    };
    const cas cases[] = {{{1, 0, 0}, false}, {{0, 1, 0}, true}};
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        regles.joueur_courant = 1;
        regles.maxtaille_joueur = c.profondeurs;
        const auto p = pose_plateau(tableau, regles, {"2....", "#....", "..1..", ".....", "....."});
        const type_classe classe = deux_candidats({-1, -1, 20}, {1, 1, 14});
        generateur_script hasard;
        type_pos pos = p.pion1;
        type_pos case_mur{};
        choix_dep_anticipe(pos, case_mur, p.pion2, classe, tableau, regles, hasard);
        EXPECT_EQ(pos, c.second ? (type_pos{6, 6}) : (type_pos{4, 4}));
    }
}

TEST(ChoixDepNiveau, LevelsOtherThanThreePlayTheBestValueAtOnce) {
    for (int16_t niveau : {1, 2, 4}) {
        type_regles regles;
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, {"1..", "...", "..2"});
        const type_tableau avant = tableau;
        // Values (1, 0) 5, (0, 1) 5, (1, 1) 7: draws for the four blocked
        // offsets before (1, 0) and for (0, 1).
        generateur_script hasard{0, 0, 0, 0, 0};
        type_pos pos = p.pion1;
        type_pos case_mur{9, 9};
        choix_dep_niveau(pos, p.pion2, case_mur, 0, niveau, tableau, regles, hasard);
        EXPECT_EQ(pos, (type_pos{4, 4})) << niveau;
        EXPECT_EQ(case_mur, (type_pos{9, 9})) << niveau;
        EXPECT_EQ(hasard.journal(), "DDDDD") << niveau;
        EXPECT_EQ(tableau, avant);
    }
}

TEST(ChoixDepNiveau, LevelThreeLooksAheadAndGivesItsWallSquare) {
    type_regles regles;
    type_tableau tableau{};
    const auto p = pose_plateau(tableau, regles, {"1..", "...", "..2"});
    const type_tableau avant = tableau;
    // Ranked: (1, 1) 7, (0, 1) 5, (1, 0) 5. After (1, 1) the opponent's
    // replies (5, 4) and (4, 5) tie at 4, both next to (4, 4): one draw.
    // After (0, 1) or (1, 0) its best reply is (4, 4), worth 7: 7 + 5 beats
    // 7 + 4, and (1, 0) only ties with (0, 1).
    generateur_script hasard{0.0f};
    type_pos pos = p.pion1;
    type_pos case_mur{};
    choix_dep_niveau(pos, p.pion2, case_mur, 0, 3, tableau, regles, hasard);
    EXPECT_EQ(pos, (type_pos{3, 4}));
    EXPECT_EQ(case_mur, (type_pos{4, 4}));
    EXPECT_EQ(hasard.journal(), "D");
    EXPECT_EQ(tableau, avant);
}

TEST(ChoixDepNiveau, APawnThatCannotMoveTakesTheFirstRankedOffset) {
    for (bool cavalier : {false, true}) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = cavalier;
        const auto p = pose_plateau(tableau, regles, {"1##..", "###..", "##...", "....2"});
        const type_tableau avant = tableau;
        generateur_script hasard{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        type_pos pos = p.pion1;
        type_pos case_mur{};
        choix_dep_niveau(pos, p.pion2, case_mur, 0, 3, tableau, regles, hasard);
        // The last offset in move order: (1, 1) for the king, (2, 1) for
        // the knight, onto a blocked square.
        EXPECT_EQ(pos, cavalier ? (type_pos{5, 4}) : (type_pos{4, 4}));
        EXPECT_EQ(tableau, avant);
    }
}

}  // namespace
