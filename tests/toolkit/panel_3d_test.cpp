#include "toolkit/panel_3d.h"

#include <QImage>
#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

namespace {

// The bevel lies on the box's outer edge: its outermost ring of pixels is
// light above and left, dark below and right, with the second ring inside
// it, and the fill colour shows only within the two rings.
TEST(Boite3d, BevelLiesOnTheEdgeOfTheBox) {
    const QColor fond(0, 0, 128);
    boite_3d boite(nullptr, {fond, {}, {}, Qt::black});
    boite.resize(40, 30);
    const QImage i = boite.grab().toImage();
    ASSERT_EQ(i.size(), QSize(40, 30));
    struct cas {
        int x, y;
        QColor attendu;
    };
    const cas table[] = {
        {20, 0, QColor(255, 255, 255)},
        {20, 1, QColor(223, 223, 223)},  // top
        {0, 15, QColor(255, 255, 255)},
        {1, 15, QColor(223, 223, 223)},  // left
        {20, 29, QColor(0, 0, 0)},
        {20, 28, QColor(96, 96, 96)},  // bottom
        {39, 15, QColor(0, 0, 0)},
        {38, 15, QColor(96, 96, 96)},  // right
        {39, 29, QColor(0, 0, 0)},
        {2, 2, fond},
        {37, 27, fond},
    };
    for (const cas& c : table) {
        EXPECT_EQ(i.pixelColor(c.x, c.y).name(), c.attendu.name()) << c.x << "," << c.y;
    }
}

}  // namespace
