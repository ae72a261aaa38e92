#include "computer_player/best_move.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_generator.h"

namespace {

// The largest draw the generator can give, 1 - 2^-24.
constexpr float tirage_max = 0x1.fffffep-1f;

type_regles regles_mouvement(bool cavalier) {
    type_regles regles;
    regles.cavalier = cavalier;
    return regles;
}

TEST(ChoixDep2, ASingleFreeDestinationWinsWhateverTheDraws) {
    // King: (1, 0) is the only free destination. The four blocked offsets
    // before it in move order tie with the seed (0, 0) and each costs a draw;
    // none after it does.
    for (float r : {0.0f, 0.5f, tirage_max}) {
        const type_regles regles = regles_mouvement(false);
        type_tableau_dep t;
        t(1, 0) = 5.0f;
        generateur_script hasard{r, r, r, r};
        int16_t X = 6, Y = 6;
        choix_dep2(X, Y, t, regles, hasard);
        EXPECT_EQ(X, 7);
        EXPECT_EQ(Y, 6);
        EXPECT_EQ(hasard.journal(), "DDDD") << r;
    }
}

TEST(ChoixDep2, AnEqualLaterOffsetReplacesTheChoiceWhenTwiceTheDrawRoundsToOne) {
    struct cas {
        float tirage;
        bool remplace;
    };
    const cas cases[] = {
        {0.0f, false},          {0.25f, false},  // 0.5 rounds to 0
        {0x1.000002p-2f, true}, {0.5f, true},
        {0x1.7ffffep-1f, true}, {0.75f, false},  // 1.5 rounds to 2
        {tirage_max, false},
    };
    for (const cas& c : cases) {
        const type_regles regles = regles_mouvement(false);
        type_tableau_dep t;
        t(0, -1) = 7.0f;
        t(1, 1) = 7.0f;
        t(1, 0) = 3.0f;
        // The first draw is for (-1, -1), tied with the seed; the second for
        // (1, 1), tied with (0, -1).
        generateur_script hasard{0.0f, c.tirage};
        int16_t X = 6, Y = 6;
        choix_dep2(X, Y, t, regles, hasard);
        EXPECT_EQ(hasard.journal(), "DD");
        if (c.remplace) {
            EXPECT_EQ(X, 7) << c.tirage;
            EXPECT_EQ(Y, 7) << c.tirage;
        } else {
            EXPECT_EQ(X, 6) << c.tirage;
            EXPECT_EQ(Y, 5) << c.tirage;
        }
    }
}

TEST(ChoixDep2, AllBlockedFollowsTheChainOfCoinFlips) {
    const type_regles regles = regles_mouvement(true);
    const type_tableau_dep t;  // a pawn that cannot move
    // Eight offsets, eight draws; only the sixth replaces: (2, -1).
    generateur_script hasard{0.0f, 0.9f, 0.1f, 0.8f, 0.2f, 0.5f, 0.0f, 0.75f};
    int16_t X = 6, Y = 6;
    choix_dep2(X, Y, t, regles, hasard);
    EXPECT_EQ(X, 8);
    EXPECT_EQ(Y, 5);
    EXPECT_EQ(hasard.restants(), 0u);
}

TEST(ChoixCasenoir, ASingleBestMoveIsTakenWithoutADraw) {
    const type_regles regles = regles_mouvement(false);
    type_tableau_dep t;
    t(-1, 1) = 12.0f;
    t(1, 1) = 11.0f;
    generateur_script hasard;
    type_pos pos{6, 6};
    float valeur = 0.0f;
    choix_casenoir(pos, type_pos{5, 7}, valeur, t, regles, hasard);
    EXPECT_EQ(pos, (type_pos{5, 7}));
    EXPECT_EQ(valeur, 12.0f);
    EXPECT_EQ(hasard.journal(), "");
}

TEST(ChoixCasenoir, TiesPreferTheDestinationsNotOneMoveFromEvite) {
    struct cas {
        const char* nom;
        bool cavalier;
        std::initializer_list<type_pos> egaux;  // offsets of equal best value
        type_pos evite;
        float tirage;
        type_pos attendu;
    };
    const type_pos depart{6, 6};
    const cas cases[] = {
        // (5, 5) and (5, 6) are one king step from (4, 5), (7, 7) is not: the
        // only one kept, even with the largest draw (1 + r rounds to 2 in
        // single precision).
        {"king, one kept", false, {{-1, -1}, {-1, 0}, {1, 1}}, {4, 5}, tirage_max, {7, 7}},
        // All three one step from evite (evite itself counts): uniform draw.
        {"king, none kept, first", false, {{-1, -1}, {0, -1}, {1, -1}}, {6, 4}, 0.0f, {5, 5}},
        {"king, none kept, second", false, {{-1, -1}, {0, -1}, {1, -1}}, {6, 4}, 0.34f, {6, 5}},
        {"king, none kept, last", false, {{-1, -1}, {0, -1}, {1, -1}}, {6, 4}, tirage_max, {7, 5}},
        // Knight: of the tied (5, 4), (7, 4) and (8, 5), only (5, 4) is one
        // jump from (3, 5); the draw picks among the other two.
        {"knight, two kept, first", true, {{-1, -2}, {1, -2}, {2, -1}}, {3, 5}, 0.49f, {7, 4}},
        {"knight, two kept, second", true, {{-1, -2}, {1, -2}, {2, -1}}, {3, 5}, 0.5f, {8, 5}},
    };
    for (const cas& c : cases) {
        const type_regles regles = regles_mouvement(c.cavalier);
        type_tableau_dep t;
        t(-2, 1) = 3.0f;  // a knight move of smaller value (not a king move)
        for (const type_pos& d : c.egaux) t(d) = 40.0f;
        generateur_script hasard{c.tirage};
        type_pos pos = depart;
        float valeur = 0.0f;
        choix_casenoir(pos, c.evite, valeur, t, regles, hasard);
        EXPECT_EQ(pos, c.attendu) << c.nom;
        EXPECT_EQ(valeur, 40.0f) << c.nom;
        EXPECT_EQ(hasard.journal(), "D") << c.nom;
    }
}

}  // namespace
