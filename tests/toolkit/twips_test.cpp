#include "toolkit/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, ConvertToTheNearestPixel) {
    struct cas {
        double twips;
        int pixels;
    };
    // Thirds of a pixel round down below the half and up above it.
    for (const cas c : {cas{0, 0}, cas{15, 1}, cas{200, 13}, cas{700, 47}, cas{1120, 75},
                        cas{3890, 259}, cas{4870, 325}, cas{-60, -4}, cas{-65, -4}, cas{-70, -5}}) {
        EXPECT_EQ(en_pixels(c.twips), c.pixels) << c.twips;
    }
}

TEST(Twips, PixelsToTwipsIsExact) {
    EXPECT_EQ(en_twips(646), 9690);
    EXPECT_EQ(en_pixels(en_twips(-4)), -4);
}

}  // namespace
