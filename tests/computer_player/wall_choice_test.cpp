/*
 * Checks place_casenoir, which chooses the wall square aimed at a pawn. For a pawn with no move,
 * it draws a free square at random and reports the lowest value. Otherwise it returns the pawn's
 * best destination at the given depth, with its value, and makes no draw. Every case also checks
 * that the board comes back unchanged.
 */
#include "computer_player/wall_choice.h"

#include <gtest/gtest.h>

#include "tests/support/board_picture.h"
#include "tests/support/scripted_generator.h"

namespace {

TEST(PlaceCasenoir, APawnThatCannotMoveGetsARandomFreeSquareAndTheLowestValue) {
    for (bool cavalier : {false, true}) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = cavalier;
        // Both kinds: the pawn at (3, 3) has no free destination.
        const auto p = pose_plateau(tableau, regles, {"2##", "###", "##."});
        const type_tableau avant = tableau;
        // case_hasard: a reseed, (3, 3) drawn (taken), then (5, 5), the only
        // free square.
        generateur_script hasard{0.0f, 0.0f, 0.6f, 0.6f};
        type_pos dest = p.pion2;
        float valeur = 0.0f;
        const int16_t profondeur = 6;
        place_casenoir(dest, type_pos{4, 4}, p.pion2, valeur, profondeur, tableau, regles, hasard);
        EXPECT_EQ(dest, (type_pos{5, 5}));
        // -1E+31 rounded to float and the literal -9.9999998E+30f are the same float, so both
        // checks pin down one value.
        EXPECT_EQ(valeur, -9.9999998E+30f);
        EXPECT_EQ(valeur, static_cast<float>(-1E+31));
        // One R for the reseed, then two D for each of the two squares drawn.
        EXPECT_EQ(hasard.journal(), "RDDDD");
        EXPECT_EQ(tableau, avant);
    }
}

TEST(PlaceCasenoir, PredictsThePawnsBestDestinationAtTheGivenDepth) {
    struct cas {
        bool cavalier;
        std::vector<std::string> plateau;
        int16_t profondeur;
        type_pos attendu;
        float valeur;
    };
    const cas cases[] = {
        // A single free destination is the wall square.
        {false, {"2#.", "#..", "..1"}, 0, {4, 4}, 5},
        {true, {"2..", "..#", "..."}, 2, {4, 5}, 6},
        // King, 3 by 3, pawn in the corner: the centre is worth 8, 42, 234.
        {false, {"2..", "...", "..."}, 0, {4, 4}, 8},
        {false, {"2..", "...", "..."}, 2, {4, 4}, 234},
    };
    for (const cas& c : cases) {
        type_regles regles;
        type_tableau tableau{};
        regles.cavalier = c.cavalier;
        const auto p = pose_plateau(tableau, regles, c.plateau);
        const type_tableau avant = tableau;
        generateur_script hasard;
        type_pos dest = p.pion2;
        float valeur = 0.0f;
        // (9, 9) lies off the 3 by 3 board, whose squares run from 3 to 5 on each axis.
        place_casenoir(dest, type_pos{9, 9}, p.pion2, valeur, c.profondeur, tableau, regles,
                       hasard);
        EXPECT_EQ(dest, c.attendu);
        EXPECT_EQ(valeur, c.valeur);
        EXPECT_EQ(hasard.journal(), "");
        EXPECT_EQ(tableau, avant);
    }
}

}  // namespace
