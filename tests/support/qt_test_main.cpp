// main() of the test programs that need Qt: windows are drawn offscreen, so
// no display is needed. Built with TARVEL_ECRAN_DE_TEST, the path of an
// offscreen screen description, the programs get that screen (its size) in
// place of the default one.
#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifdef TARVEL_ECRAN_DE_TEST
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVEL_ECRAN_DE_TEST, 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
