#pragma once
// The information window drawn offscreen on a 640 by 480 screen, its links
// going to a scripted shell that writes down the addresses it is given, and
// mouse clicks delivered through the window as the platform delivers them.

#include <memory>
#include <vector>

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "info_window/form2.h"
#include "tests/support/qt_print.h"

class FenetreInfo : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<Form2>([this](const QString& adresse) {
            adresses << adresse;
            return shell_reussit;
        });
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    // A left click in the middle of a control, through the window.
    void clique(QWidget* w) {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(f.get(), w->rect().center()));
    }

    std::vector<boite_image*> pages() const {
        return {f->Picture1, f->Picture2, f->Picture3, f->Picture4};
    }

    // The pages that show, in order.
    std::vector<boite_image*> pages_visibles() const {
        std::vector<boite_image*> v;
        for (boite_image* p : pages())
            if (p->isVisible()) v.push_back(p);
        return v;
    }

    QStringList adresses;
    bool shell_reussit = true;
    std::unique_ptr<Form2> f;
};
