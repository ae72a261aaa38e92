/*
 * Checks the clock-seeded generator: reseeding at the same time of day replays the same twenty
 * draws, another time gives other draws, and every draw lies in [0, 1). It also checks how a
 * 32-bit integer becomes a draw, and that the seconds since midnight lie within one day.
 */
#include "rules/random_generator.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<float> suite(generateur& g, int n) {
    std::vector<float> v;
    for (int k = 0; k < n; ++k) v.push_back(g.tire());
    return v;
}

TEST(GenerateurHorloge, SameTimeOfDayGivesTheSameSequence) {
    float heure = 45296.25f;
    generateur_horloge g([&] { return heure; });
    g.resemence();
    const auto premiere = suite(g, 20);
    g.resemence();
    EXPECT_EQ(suite(g, 20), premiere);
    heure = 45296.5f;
    g.resemence();
    EXPECT_NE(suite(g, 20), premiere);
    for (float r : premiere) {
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 1.0f);
    }
}

TEST(GenerateurHorloge, LargestDrawIsBelowOne) {
    // All ones maps to 1 - 2^-24, the float just below one, so a draw never reaches 1.
    EXPECT_EQ(tirage_depuis_entier(0xFFFFFFFFu), 1.0f - 0x1.0p-24f);
    EXPECT_EQ(tirage_depuis_entier(0u), 0.0f);
    EXPECT_EQ(tirage_depuis_entier(0x80000000u), 0.5f);
}

TEST(SecondesDepuisMinuit, LiesWithinADay) {
    const float s = secondes_depuis_minuit();
    EXPECT_GE(s, 0.0f);
    EXPECT_LT(s, 86400.0f);
}

}  // namespace
