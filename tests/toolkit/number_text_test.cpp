/*
 * Checks that texte_nombre puts a blank where a minus sign would stand before a non-negative
 * number.
 */
#include "toolkit/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TexteNombre, BlankWhereTheMinusSignWouldStand) {
    EXPECT_EQ(texte_nombre(1), QStringLiteral(" 1"));
    EXPECT_EQ(texte_nombre(12), QStringLiteral(" 12"));
    EXPECT_EQ(texte_nombre(0), QStringLiteral(" 0"));
    EXPECT_EQ(texte_nombre(-3), QStringLiteral("-3"));
}

}  // namespace
