#include "loading_window/chargement.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include "toolkit/startup_show.h"
#include "toolkit/window_place.h"
#include "tests/support/qt_print.h"

namespace {

// Services of a game window that asks nothing and never ends the process.
services_systeme services_de_test() {
    services_systeme s;
    s.question_oui_non = [](QWidget*, const QString&) { return false; };
    s.affiche_modale = [](QDialog&) {};
    s.cede_la_main = [] {};
    s.fin_immediate = [] { ADD_FAILURE() << "the program ended"; };
    s.ouvre_adresse = [](const QString&) { return true; };
    return s;
}

std::vector<Form1*> fenetres_de_jeu() {
    std::vector<Form1*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<Form1*>(w)) v.push_back(f);
    return v;
}

TEST(Chargement, LaidOutAsDesignedAndCentredOnTheScreen) {
    Chargement c(services_de_test());
    EXPECT_EQ(c.windowTitle(), "Chargement");
    EXPECT_TRUE(c.windowFlags() & Qt::FramelessWindowHint);
    // No task-bar entry: a tool window.
    EXPECT_EQ(c.windowType(), Qt::Tool);
    EXPECT_EQ(c.size(), QSize(306, 180));
    EXPECT_EQ(c.cursor().shape(), Qt::WaitCursor);
    // (7200 - 2700) / 2 = 2250 twips and (9600 - 4590) / 2 = 2505 twips.
    EXPECT_EQ(haut_fenetre(c), 2250);
    EXPECT_EQ(gauche_fenetre(c), 2505);
    EXPECT_EQ(c.pos(), QPoint(167, 150));
    EXPECT_TRUE(c.Timer1->active());
    EXPECT_EQ(c.Timer1->intervalle(), 1);
    c.Timer1->definit_active(false);  // no game window in this test

    struct cas {
        etiquette* e;
        const char* texte;
        QRect place;
        QColor fond, couleur;
        bool bordure;
    };
    const cas table[] = {
        {c.Label1, "CHARGEMENT DE", {0, 16, 305, 33}, Qt::black, Qt::white, false},
        {c.Label2, "TARVEL", {0, 72, 306, 26}, QColor(0, 0, 255), Qt::black, true},
        {c.Label3, "EN COURS", {0, 136, 305, 33}, Qt::black, Qt::white, false},
    };
    for (const cas& k : table) {
        EXPECT_EQ(k.e->text(), k.texte);
        EXPECT_EQ(k.e->geometry(), k.place) << k.texte;
        EXPECT_EQ(k.e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << k.texte;
        EXPECT_EQ(k.e->palette().color(QPalette::Window), k.fond) << k.texte;
        EXPECT_EQ(k.e->palette().color(QPalette::WindowText), k.couleur) << k.texte;
        EXPECT_EQ(k.e->frameShape() == QFrame::Box, k.bordure) << k.texte;
        const QFontInfo police(k.e->font());
        EXPECT_EQ(police.family(), "Liberation Sans");
        EXPECT_EQ(police.pixelSize(), 18);
        EXPECT_TRUE(police.bold());
    }
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&c));
    const QImage vue = c.grab().toImage();
    EXPECT_EQ(vue.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(vue.pixelColor(2, 85), QColor(0, 0, 255));
}

// The first tick opens the game window; a slow load (here 30 ms, thirty
// intervals of the timer) still makes one game window and one tick.
TEST(Chargement, FirstTickOpensTheGameWindowCentredOnceForAll) {
    Chargement c(services_de_test());
    int tics = 0;
    bool affichee_avant = false;
    c.Timer1->sur_tic = [&] {
        ++tics;
        affichee_avant = c.isVisible() && c.windowHandle()->isExposed();
        QThread::msleep(30);
        c.Timer1_Timer();
    };
    affiche_avant_les_minuteries(c);
    EXPECT_EQ(tics, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.fenetre_de_jeu() != nullptr; }));
    QTest::qWait(50);

    EXPECT_EQ(tics, 1);
    EXPECT_TRUE(affichee_avant);
    Form1* jeu = c.fenetre_de_jeu();
    EXPECT_EQ(fenetres_de_jeu(), std::vector<Form1*>{jeu});
    // Stopped, hidden and disabled by the game window's load handler.
    EXPECT_FALSE(c.Timer1->active());
    EXPECT_FALSE(c.isVisible());
    EXPECT_FALSE(c.isEnabled());

    // Outer size 9690 by 7280 twips on a 9600 by 7200 screen: Top -40 and
    // Left -45 twips, beyond the screen's corner, each about -3 pixels.
    EXPECT_TRUE(jeu->isVisible());
    EXPECT_EQ(largeur_fenetre(*jeu), 9690);
    EXPECT_EQ(hauteur_fenetre(*jeu), 7280);
    EXPECT_EQ(jeu->pos(), QPoint(-3, -3));
    EXPECT_EQ(jeu->size(), QSize(640, 460));
    EXPECT_TRUE(jeu->Menu->isVisible());
}

}  // namespace
