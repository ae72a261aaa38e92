#pragma once
// A game window drawn offscreen, with scripted answers to its questions, and
// mouse clicks delivered through the window as the platform delivers them.

#include <memory>

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "game_window/form1.h"
#include "resources/pictures.h"
#include "tests/support/qt_print.h"

// The window, with a surface that writes down the clicks and moves that
// reach it.
class Form1_espion : public Form1 {
public:
    using Form1::Form1;
    int clics_surface = 0;
    int mouvements_surface = 0;

protected:
    void souris_deplacee(Qt::MouseButtons b, Qt::KeyboardModifiers m, float x, float y) override {
        ++mouvements_surface;
        Form1::souris_deplacee(b, m, x, y);
    }
    void clic_surface() override {
        ++clics_surface;
        Form1::clic_surface();
    }
};

class FenetreDeJeu : public ::testing::Test {
protected:
    void SetUp() override {
        services_systeme s;
        s.question_oui_non = [this](QWidget*, const QString& texte) {
            questions << texte;
            return reponse;
        };
        s.affiche_modale = [](QDialog&) {};
        s.cede_la_main = [] {};
        s.fin_immediate = [this] { ++fins; };
        f = std::make_unique<Form1_espion>(s);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }

    // A left click in the middle of a control (or at p inside it).
    void clique(QWidget* w) { clique(w, w->rect().center()); }
    void clique(QWidget* w, QPoint p) {
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, w->mapTo(f.get(), p));
    }
    void clique(QWidget* w, int fois) {
        for (int k = 0; k < fois; ++k) clique(w);
    }

    // The key of the named picture, to tell which picture a control shows.
    static qint64 cle(const QString& nom) { return images::image(nom).cacheKey(); }

    QStringList questions;
    bool reponse = false;
    int fins = 0;
    std::unique_ptr<Form1_espion> f;
};
