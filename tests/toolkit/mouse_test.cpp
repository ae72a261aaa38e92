// The mouse rules: what lands on a control that takes the pointer stays
// there; lines and shapes let it through to the surface; the surface hears
// where the pointer is before it hears of a click.
#include "toolkit/mouse.h"

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "toolkit/command_button.h"
#include "toolkit/image_control.h"
#include "toolkit/label.h"
#include "toolkit/line.h"
#include "toolkit/panel_3d.h"
#include "toolkit/picture_box.h"
#include "toolkit/shape.h"
#include "toolkit/window_surface.h"
#include "tests/support/qt_print.h"

namespace {

// A window whose surface writes down what reaches it.
// The platform may report a position twice (a move, then the press at the
// same place); the journal keeps each report once.
class fenetre_espion : public surface_fenetre {
public:
    QStringList journal;

    void note(const QString& ligne) {
        if (journal.isEmpty() || journal.back() != ligne) journal << ligne;
    }

protected:
    void souris_deplacee(Qt::MouseButtons, Qt::KeyboardModifiers, float x, float y) override {
        note(QStringLiteral("position %1,%2").arg(x).arg(y));
    }
    void clic_surface() override { journal << QStringLiteral("clic"); }
};

// Mouse events go through the window, as the platform delivers them: Qt
// finds the control under the pointer and grabs the mouse on a press.
class ReglesDeLaSouris : public ::testing::Test {
protected:
    QPoint dans(QWidget* w, QPoint p = {5, 5}) { return w->mapTo(&fenetre, p); }
    void clic(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(fenetre.windowHandle(), b, {}, p);
    }
    void deplace(QPoint p) { QTest::mouseMove(fenetre.windowHandle(), p); }

    void SetUp() override {
        fenetre.resize(400, 300);
        etiquette_ = new etiquette(&fenetre, {}, QStringLiteral("texte"));
        etiquette_->setGeometry(10, 10, 50, 20);
        image_ = new controle_image(&fenetre);  // no picture: still takes the pointer
        image_->setGeometry(70, 10, 50, 20);
        boite_ = new boite_image(&fenetre);
        boite_->setGeometry(130, 10, 50, 50);
        boite3d_ = new boite_3d(&fenetre, {Qt::gray, {}, {}, Qt::black});
        boite3d_->setGeometry(190, 10, 50, 50);
        forme_ = new forme(&fenetre, {Qt::red, std::nullopt});
        forme_->setGeometry(10, 100, 50, 50);
        ligne_ = new ligne(&fenetre);
        ligne_->definit_extremites(100, 100, 100, 200);
        fenetre.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }

    fenetre_espion fenetre;
    etiquette* etiquette_ = nullptr;
    controle_image* image_ = nullptr;
    boite_image* boite_ = nullptr;
    boite_3d* boite3d_ = nullptr;
    forme* forme_ = nullptr;
    ligne* ligne_ = nullptr;
};

TEST_F(ReglesDeLaSouris, ControlsThatTakeThePointerKeepClicksAndMoves) {
    int clics = 0;
    etiquette_->sur_clic = [&] { ++clics; };
    image_->sur_clic = [&] { ++clics; };
    boite_->sur_clic = [&] { ++clics; };
    for (QWidget* w : {static_cast<QWidget*>(etiquette_), static_cast<QWidget*>(image_),
                       static_cast<QWidget*>(boite_), static_cast<QWidget*>(boite3d_)}) {
        deplace(dans(w));
        clic(dans(w));
        clic(dans(w, {6, 6}), Qt::RightButton);
    }
    EXPECT_EQ(clics, 3);
    EXPECT_EQ(fenetre.journal, QStringList());
}

TEST_F(ReglesDeLaSouris, LinesAndShapesLetThePointerThroughToTheSurface) {
    clic(dans(forme_));
    clic({100, 150});
    EXPECT_EQ(fenetre.journal,
              (QStringList{"position 15,105", "clic", "position 100,150", "clic"}));
}

TEST_F(ReglesDeLaSouris, SurfaceFollowsThePointerWithoutAButton) {
    deplace({300, 250});
    deplace({301, 251});
    EXPECT_EQ(fenetre.journal, (QStringList{"position 300,250", "position 301,251"}));
}

TEST_F(ReglesDeLaSouris, SurfaceUncoveredUnderAStillPointerHearsWhereItIsBeforeTheClick) {
    // The pointer rests on a box, which is then hidden: the next press, at
    // the same place, is the first the surface hears of the pointer.
    const QPoint ici = dans(boite_, {20, 20});
    deplace(ici);
    clic(ici);
    boite_->hide();
    clic(ici);
    EXPECT_EQ(fenetre.journal, (QStringList{"position 150,30", "clic"}));
}

TEST_F(ReglesDeLaSouris, RightButtonIsNoClickButPressesAreReported) {
    QStringList appuis;
    boite_->sur_appui = [&](Qt::MouseButton b, Qt::KeyboardModifiers, float x, float y) {
        appuis << QStringLiteral("%1 %2,%3").arg(int(b)).arg(x).arg(y);
    };
    int clics = 0;
    boite_->sur_clic = [&] { ++clics; };
    clic(dans(boite_, {2, 3}), Qt::RightButton);
    clic(dans(boite_, {4, 1}), Qt::MiddleButton);
    // Inside a picture box positions are twips.
    EXPECT_EQ(appuis, (QStringList{"2 30,45", "4 60,15"}));
    EXPECT_EQ(clics, 0);
    clic({300, 250}, Qt::RightButton);
    EXPECT_EQ(fenetre.journal, QStringList{"position 300,250"});
}

TEST_F(ReglesDeLaSouris, ClickNeedsPressAndReleaseOnTheSameControl) {
    int clics = 0;
    etiquette_->sur_clic = [&] { ++clics; };
    QTest::mousePress(fenetre.windowHandle(), Qt::LeftButton, {}, dans(etiquette_));
    QTest::mouseRelease(fenetre.windowHandle(), Qt::LeftButton, {}, dans(image_));
    EXPECT_EQ(clics, 0);
    QTest::mousePress(fenetre.windowHandle(), Qt::LeftButton, {}, dans(image_));
    QTest::mouseRelease(fenetre.windowHandle(), Qt::LeftButton, {}, dans(etiquette_));
    EXPECT_EQ(clics, 0);
    clic(dans(etiquette_));
    EXPECT_EQ(clics, 1);
}

// A right button held down on the surface keeps the mouse there (Qt's
// implicit grab): a left click or a move made meanwhile over a control that
// covers the surface is not the surface's.
TEST_F(ReglesDeLaSouris, EventsOverAControlWhileAButtonIsHeldOnTheSurfaceAreNotTheSurfaces) {
    int clics = 0;
    boite_->sur_clic = [&] { ++clics; };
    QTest::mousePress(fenetre.windowHandle(), Qt::RightButton, {}, {300, 250});
    deplace(dans(boite_));
    clic(dans(boite_));
    deplace({301, 251});
    clic({302, 252});
    QTest::mouseRelease(fenetre.windowHandle(), Qt::RightButton, {}, {302, 252});
    EXPECT_EQ(fenetre.journal,
              (QStringList{"position 300,250", "position 301,251", "position 302,252", "clic"}));
    EXPECT_EQ(clics, 0);
}

// A panel hidden while a button is held on a control in it: the control
// keeps getting the mouse (Qt's implicit grab) but acts on nothing it gets so,
// neither a press nor a click.
TEST_F(ReglesDeLaSouris, AControlWhosePanelIsHiddenWhileAButtonIsHeldOnItDoesNotAct) {
    auto* panneau = new boite_image(&fenetre);
    panneau->setGeometry(250, 100, 100, 100);
    auto* b = new bouton(panneau, {}, QStringLiteral("Jouer"));
    b->setGeometry(10, 10, 60, 25);
    auto* boite = new boite_image(panneau);
    boite->setGeometry(10, 50, 30, 30);
    panneau->show();
    QStringList actions;
    b->sur_clic = [&] { actions << "button click"; };
    boite->sur_clic = [&] { actions << "box click"; };
    boite->sur_appui = [&](Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
        actions << "box press";
    };
    for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(boite)}) {
        const QPoint ici = dans(w);
        QTest::mousePress(fenetre.windowHandle(), Qt::MiddleButton, {}, ici);
        panneau->hide();
        clic(ici);
        QTest::mouseRelease(fenetre.windowHandle(), Qt::MiddleButton, {}, ici);
        panneau->show();
    }
    EXPECT_EQ(actions, QStringList{"box press"});  // the middle press, while it was shown
    clic(dans(b));
    clic(dans(boite));
    EXPECT_EQ(actions, (QStringList{"box press", "button click", "box press", "box click"}));
}

TEST_F(ReglesDeLaSouris, DisabledPictureBoxTakesNoClickAndPassesNone) {
    int clics = 0;
    boite_->sur_clic = [&] { ++clics; };
    boite_->setEnabled(false);
    clic(dans(boite_));
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(fenetre.journal, QStringList());
}

}  // namespace
