#include "computer_player/move_decision.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

generateur_script tirages_nuls() {
    generateur_script hasard;
    for (int k = 0; k < 40; ++k) hasard.ajoute({0.0f});
    return hasard;
}

struct cas_decision {
    const char* nom;
    bool cavalier;
    std::vector<std::string> plateau;  // 1 the mover, 2 the opponent
    int16_t niveau;
    type_pos attendu;
    std::string journal;  // the blocking and common-square moves draw nothing
    int16_t profondeur = 0;
};

void verifie_decision(const cas_decision& c) {
    type_regles regles;
    type_tableau tableau{};
    regles.cavalier = c.cavalier;
    const auto p = pose_plateau(tableau, regles, c.plateau);
    const type_tableau avant = tableau;
    generateur_script hasard = tirages_nuls();
    type_pos pos = p.pion1;
    type_pos case_mur{};
    dep_ordi(pos, p.pion2, case_mur, c.profondeur, c.niveau, tableau, regles, hasard);
    EXPECT_EQ(pos, c.attendu) << c.nom;
    EXPECT_EQ(hasard.journal(), c.journal) << c.nom;
    EXPECT_EQ(tableau, avant) << c.nom;
}

TEST(DepOrdi, BlocksTheOpponentsLastSquaresWhenClose) {
    const cas_decision cases[] = {
        // The opponent's one free square (3, 4) is next to the mover and has
        // (3, 5) and (4, 5) around it: taken at every level.
        {"last square, level 1", false, {"2#...", ".1...", "....."}, 1, {3, 4}, ""},
        {"last square, level 2", false, {"2#...", ".1...", "....."}, 2, {3, 4}, ""},
        {"last square, level 3", false, {"2#...", ".1...", "....."}, 3, {3, 4}, ""},
        // Diagonal: the mover (5, 4) and the opponent's last square (4, 4).
        {"diagonal", false, {"#2#..", "#.1..", "....."}, 1, {4, 4}, ""},
        // (3, 4) has just enough room: itself and (4, 5).
        {"last square, one square beside it", false, {"2#...", ".1...", "#...."}, 1, {3, 4}, ""},
        // Two free squares (4, 3) and (4, 4), the mover two steps away at
        // (5, 4): both are next to it, (4, 3) comes first in move order.
        {"two squares, distance 2", false, {"2....", "#.1..", "....."}, 1, {4, 3}, ""},
        // Knight: opponent (6, 6) with two free squares (4, 5) and (4, 7),
        // mover two jumps away on (3, 3): (4, 5) is one jump from it.
        {"knight, two jumps away",
         true,
         {"1....", "..#.#", ".....", "...2.", "....."},
         1,
         {4, 5},
         ""},
    };
    for (const cas_decision& c : cases) verifie_decision(c);
}

TEST(DepOrdi, NoBlockingMoveWhenItWouldLeaveTheSquareWithoutRoomOrTheDistanceIsWrong) {
    // Each falls through to the level-1 choice, the best value at depth 0.
    const cas_decision cases[] = {
        // (3, 4) is the last square but has no free square around it.
        {"no room", false, {"2#...", ".1...", "##..."}, 1, {5, 4}, "DD"},
        // Two free squares, mover one step away.
        {"two squares, adjacent", false, {"2....", ".1...", "....."}, 1, {5, 4}, "D"},
        // One free square (3, 4), mover two steps away at (4, 5): it would
        // qualify, but the ordinary choice plays (5, 4), worth 6.
        {"one square, distance 2", false, {"2#...", ".#...", ".1..."}, 1, {5, 4}, ""},
    };
    for (const cas_decision& c : cases) verifie_decision(c);
}

TEST(DepOrdi, CloseCombatLooksForACommonSquareAtLevelsTwoAndThree) {
    // Mover (7, 3), opponent (6, 3). The mover's moves are worth 7 onto
    // (6, 4) and 4 onto (7, 4): 7 / 4 < 2.0, so the common square with the
    // best rank sum, (6, 4) (ranks 1 and 1), is taken without a draw. Level 1
    // reaches the same square by the ordinary choice, with its coin flips.
    const std::vector<std::string> proches{"...21", "##...", "....."};
    // Mover (7, 5), opponent (6, 4): moves worth 6 onto (7, 4) and 3 onto
    // (6, 5): 6 / 3 = 2.0, so the ordinary choice decides.
    const std::vector<std::string> rapport_deux{"......", "..#2.#", "....1."};
    // Mover (3, 5), opponent (5, 6), two steps apart: the mover's best moves
    // are (4, 4) 8 and (4, 5) 7; (4, 5), ranked 2 and 3, is the common square
    // with the least sum, and 8 / 7 is below 1.2. Level 1 plays (4, 4).
    const std::vector<std::string> deux_pas{".....", ".....", "1....", "..2.."};
    // Mover (7, 6), opponent (6, 5), depth 1: the mover's (7, 5) 21 and
    // (6, 6) 19 are ranked 6 and 7 by the opponent at depth 1, so (7, 5) has
    // the least sum; at depth 0 the opponent would rank them 7 and 5.
    const std::vector<std::string> profondeur_un{".....", ".....", "...2.", ".#..1"};
    const cas_decision cases[] = {
        {"common square, level 2", false, proches, 2, {6, 4}, ""},
        {"two steps apart, level 2", false, deux_pas, 2, {4, 5}, ""},
        {"two steps apart, level 1", false, deux_pas, 1, {4, 4}, "D"},
        {"both ranked at the mover's depth", false, profondeur_un, 2, {7, 5}, "", 1},
        {"common square, level 3", false, proches, 3, {6, 4}, ""},
        {"level 1 never", false, proches, 1, {6, 4}, "DDDDD"},
        {"quotient 2.0, level 2", false, rapport_deux, 2, {7, 4}, "D"},
    };
    for (const cas_decision& c : cases) verifie_decision(c);
}

// Mover (4, 4), opponent (6, 4) on an empty 5 by 5 board: (5, 3), (5, 4)
// and (5, 5) are one step from both. The lists are given; the board decides
// which squares are free. When no common square is taken, the level-2
// choice plays (4, 5), the best-valued move, after its coin flips.
TEST(DepCaseCommune, TakesTheLeastRankSumWithinTheRatioBound) {
    struct cas {
        const char* nom;
        std::vector<type_dep> classe;      // entries 1, 2, ...; the rest worth 0
        std::vector<type_dep> classe_adv;  // likewise
        std::vector<std::string> plateau;
        type_pos attendu;
        std::string journal;
    };
    const std::vector<std::string> vide{".....", ".1.2.", ".....", ".....", "....."};
    const std::vector<std::string> mur{"..#..", ".1#2.", "..#..", ".....", "....."};
    // Opponent: (1, 0) first, then (5, 4), then (5, 3).
    const std::vector<type_dep> adv{{1, 0, 9}, {-1, 0, 8}, {-1, -1, 7}};
    const cas cases[] = {
        // (5, 3) at ranks 1 and 3, (5, 4) at ranks 2 and 2: equal sums, the
        // mover's better rank wins.
        {"equal sums", {{1, -1, 9}, {1, 0, 9}}, adv, vide, {5, 3}, ""},
        // (5, 3) at ranks 1 and 8, (5, 4) at 2 and 1, (5, 5) at 3 and 4: the
        // opponent's rank counts as much as the mover's.
        {"opponent's rank", {{1, -1, 9}, {1, 0, 9}}, {{-1, 0, 9}}, vide, {5, 4}, ""},
        // (5, 4) at rank 2, worth 5 against a best of 6: 6 / 5 is the
        // single-precision 1.2 exactly, not below it.
        {"6 / 5", {{-1, 0, 6}, {1, 0, 5}}, adv, vide, {4, 5}, "D"},
        {"25 / 21", {{-1, 0, 25}, {1, 0, 21}}, adv, vide, {5, 4}, ""},
        // The squares both could reach are walls.
        {"no common square", {{1, -1, 9}, {1, 0, 9}}, adv, mur, {4, 5}, "DD"},
    };
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, c.plateau);
        const type_tableau avant = tableau;
        // Fill both lists with the eight king offsets, given ones first.
        auto remplis = [](const std::vector<type_dep>& debut) {
            type_classe l;
            int k = 1;
            for (const type_dep& d : debut) l[k++] = d;
            for (int16_t j = 1; j >= -1; --j)
                for (int16_t i = 1; i >= -1; --i) {
                    if (i == 0 && j == 0) continue;
                    bool deja = false;
                    for (const type_dep& d : debut) deja = deja || (d.i == i && d.j == j);
                    if (!deja) l[k++] = {i, j, 0.0f};
                }
            return l;
        };
        const type_classe classe = remplis(c.classe);
        const type_classe classe_adv = remplis(c.classe_adv);
        generateur_script hasard = tirages_nuls();
        type_pos pos = p.pion1;
        type_pos case_mur{};
        dep_case_commune(pos, case_mur, p.pion2, classe, classe_adv, 0, 2, tableau, regles, hasard);
        EXPECT_EQ(pos, c.attendu) << c.nom;
        EXPECT_EQ(hasard.journal(), c.journal) << c.nom;
        EXPECT_EQ(tableau, avant) << c.nom;
    }
}

TEST(DepBlockage, KnightOnTheFirstColumnAndRowReadsOnlyTheBoard) {
    // Half of the jumps from (3, 3) land in the frame; the sanitizer build
    // checks that none of their destinations is read.
    type_regles regles;
    type_tableau tableau{};
    regles.cavalier = true;
    const auto p = pose_plateau(tableau, regles, {"1....", ".....", ".....", "...2.", "....."});
    type_pos pos = p.pion1;
    EXPECT_FALSE(dep_blockage(pos, p.pion2, tableau, regles));
    EXPECT_EQ(pos, (type_pos{4, 5}));  // one jump from (6, 6), first in move order

    // No square one jump from both: unchanged.
    pos = p.pion1;
    const type_pos loin{7, 7};
    EXPECT_TRUE(dep_blockage(pos, loin, tableau, regles));
    EXPECT_EQ(pos, p.pion1);
}

}  // namespace
