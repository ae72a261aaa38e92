/*
 * Tests the move rules for the king and the knight. It checks the order in which `init_dep` and
 * `dep` walk the offsets, and that the `deplacements` table matches that order. It checks the
 * reach of `a_portee` in one or two moves, when `pion_bloque` reports a pawn stuck, and which
 * targets `dep_valide` accepts. Boards come from `pose_plateau` text pictures: row r and column c
 * map to square (c + 3, r + 3), `#` is a wall and `1`, `2` are the pawns.
 */
#include "rules/moves.h"

#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"

namespace {

using decalage = std::pair<int, int>;

// Only the knight flag is set; every other rule keeps its default.
type_regles regles_mouvement(bool cavalier) {
    type_regles regles;
    regles.cavalier = cavalier;
    return regles;
}

TEST(Enumeration, VisitsTheOffsetsInTheFixedOrderThenSignalsTheEnd) {
    struct cas {
        bool cavalier;
        std::vector<decalage> ordre;
        decalage apres_la_fin;
    };
    const cas cases[] = {
        {false,
         {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}},
         {-1, 2}},
        {true, {{-1, -2}, {1, -2}, {-1, 2}, {1, 2}, {-2, -1}, {2, -1}, {-2, 1}, {2, 1}}, {-2, -1}},
    };
    for (const cas& c : cases) {
        const type_regles regles = regles_mouvement(c.cavalier);
        std::vector<decalage> vus;
        // Both start at 99 so that the test shows `init_dep` sets them itself.
        int16_t i = 99, j = 99;
        init_dep(i, j, regles);
        int faux = 0;
        // Each offset is recorded before `dep` advances. `dep` returns false while another offset
        // follows and true once past the last, so the king's 9 offsets give 8 false returns.
        for (;;) {
            vus.emplace_back(i, j);
            if (dep(i, j, regles)) break;
            ++faux;
            // Stops the test if `dep` never signals the end, which would otherwise loop forever.
            ASSERT_LT(faux, 20) << "no end signal";
        }
        EXPECT_EQ(vus, c.ordre) << (c.cavalier ? "knight" : "king");
        EXPECT_EQ(faux, static_cast<int>(c.ordre.size()) - 1);
        // Also pins the values left in i and j once the end is signalled.
        EXPECT_EQ(decalage(i, j), c.apres_la_fin);

        std::vector<decalage> table;
        // The table must hold the same offsets as the enumeration, in the same order.
        for (const type_pos& d : deplacements(c.cavalier)) table.emplace_back(d.X, d.Y);
        EXPECT_EQ(table, c.ordre);
    }
}

// Every difference (dx, dy) in -6..6 for which a_portee holds, from (10, 10).
std::set<decalage> portee(bool cavalier, int16_t n) {
    const type_regles regles = regles_mouvement(cavalier);
    const type_pos centre{10, 10};
    std::set<decalage> s;
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -6; dy <= 6; ++dy)
            if (a_portee(static_cast<int16_t>(10 + dx), static_cast<int16_t>(10 + dy), centre, n,
                         regles))
                s.emplace(dx, dy);
    return s;
}

// Closes the bases under sign changes and swapping of the two coordinates: the base (1, 2) alone
// gives the 8 knight jumps.
std::set<decalage> avec_symetries(std::initializer_list<decalage> bases) {
    std::set<decalage> s;
    for (auto [a, b] : bases)
        for (int sa : {-1, 1})
            for (int sb : {-1, 1}) {
                s.emplace(sa * a, sb * b);
                s.emplace(sb * b, sa * a);
            }
    return s;
}

TEST(APortee, KingReachIsTheSquareOfSideTwoNPlusOne) {
    for (int16_t n : {1, 2}) {
        std::set<decalage> attendu;
        for (int dx = -n; dx <= n; ++dx)
            for (int dy = -n; dy <= n; ++dy) attendu.emplace(dx, dy);
        EXPECT_EQ(portee(false, n), attendu) << "n = " << n;
    }
}

TEST(APortee, KnightReachInOneAndTwoJumps) {
    EXPECT_EQ(portee(true, 1), avec_symetries({{1, 2}}));
    const auto deux = portee(true, 2);
    // Two jumps can cancel or partly cancel, hence (0, 0) and (1, 1). The count is 1 for (0, 0), 4
    // each for (1, 1), (2, 0), (3, 3) and (4, 0), and 8 each for (1, 3) and (2, 4): 33 in all.
    EXPECT_EQ(deux, avec_symetries({{0, 0}, {1, 1}, {2, 0}, {1, 3}, {3, 3}, {2, 4}, {4, 0}}));
    EXPECT_EQ(deux.size(), 33u);
}

TEST(PionBloque, PawnsAtTheCornersAndInTheCentreOfASmallBoard) {
    struct cas {
        const char* nom;
        bool cavalier;
        std::vector<std::string> plateau;
        bool bloque;
    };
    // On a 3 by 3 board every knight jump from the centre (4, 4) lands two squares out, in the
    // blocked frame. From the corner (3, 3) the jumps to (4, 5) and (5, 4) stay on the board.
    const cas cases[] = {
        {"king in a walled corner", false, {"1#.", "#2.", "..."}, true},
        {"king with one free neighbour", false, {"1#.", ".2.", "..."}, false},
        {"king in the centre with all around taken", false, {"###", "#1#", "##2"}, true},
        {"knight in the centre of an empty board", true, {"...", ".1.", "..."}, true},
        {"knight in a corner", true, {"1..", "...", "..."}, false},
        {"knight in a corner with both jumps walled", true, {"1..", "..#", ".#."}, true},
    };
    for (const cas& c : cases) {
        type_regles regles = regles_mouvement(c.cavalier);
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, c.plateau);
        EXPECT_EQ(pion_bloque(p.pion1, tableau, regles), c.bloque) << c.nom;
    }
}

TEST(PionBloque, KingWhoseOwnCellIsFreeIsNeverBlocked) {
    // (3, 3) is free and walled in: only its own cell is free around it.
    type_regles regles = regles_mouvement(false);
    type_tableau tableau{};
    pose_plateau(tableau, regles, {".#.", "##.", "..."});
    EXPECT_FALSE(pion_bloque(type_pos{3, 3}, tableau, regles));
    // With its own cell cleared, no free square is left in reach.
    tableau[3][3] = false;
    EXPECT_TRUE(pion_bloque(type_pos{3, 3}, tableau, regles));
}

TEST(DepValide, AcceptsOnlyAFreeSquareOneMoveAway) {
    struct cas {
        const char* nom;
        bool cavalier;
        type_pos cible;
        bool valide;
    };
    // Pawn 1 at (4, 4), pawn 2 at (5, 5), a wall at (3, 4).
    const std::vector<std::string> plateau = {
        "......", "#1....", "..2...", "......", "......",
    };
    // The king's offsets include (0, 0), yet its own square is refused. For the knight, (5, 5) is
    // reachable only in two jumps, and a move counts a single jump.
    const cas cases[] = {
        {"king, free neighbour", false, {5, 3}, true},
        {"king, own square", false, {4, 4}, false},
        {"king, two steps away", false, {6, 4}, false},
        {"king, the wall", false, {3, 4}, false},
        {"king, the other pawn", false, {5, 5}, false},
        {"knight, free square a jump away", true, {6, 5}, true},
        {"knight, free neighbour", true, {5, 3}, false},
        {"knight, the other pawn two jumps away", true, {5, 5}, false},
    };
    for (const cas& c : cases) {
        type_regles regles = regles_mouvement(c.cavalier);
        type_tableau tableau{};
        const auto p = pose_plateau(tableau, regles, plateau);
        EXPECT_EQ(dep_valide(c.cible, p.pion1, tableau, regles), c.valide) << c.nom;
    }
}

}  // namespace
