#pragma once
// A game window drawn offscreen, with scripted answers to its questions, and
// mouse clicks delivered through the window as the platform delivers them.

#include <deque>
#include <functional>
#include <memory>

#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "game_window/form1.h"
#include "resources/pictures.h"
#include "tests/support/qt_print.h"
#include "tests/support/scripted_generator.h"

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
            if (a_la_question) a_la_question(texte);
            if (reponses.empty()) return reponse;
            const bool r = reponses.front();
            reponses.pop_front();
            return r;
        };
        s.affiche_modale = [](QDialog&) {};
        s.cede_la_main = [this] {
            ++cessions;
            if (a_chaque_cession) a_chaque_cession();
        };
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

    // Replaces the window's random generator by one whose draws the test
    // writes; it stays the window's.
    generateur_script& tirages_scriptes(std::initializer_list<float> tirages = {}) {
        auto g = std::make_unique<generateur_script>(tirages);
        generateur_script& r = *g;
        f->hasard = std::move(g);
        return r;
    }

    // The pixel of the window in the middle of board square c.
    QPoint milieu_de_case(const type_pos& c) const {
        return {f->etat.x_grille + (c.X - 3) * 33 + 16, f->etat.y_grille + (c.Y - 3) * 33 + 16};
    }
    // A left click on the window at p, as the platform delivers it.
    void clique_fenetre(QPoint p) { QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p); }
    void clique_case(const type_pos& c) { clique_fenetre(milieu_de_case(c)); }

    // The key of the named picture, to tell which picture a control shows.
    static qint64 cle(const QString& nom) { return images::image(nom).cacheKey(); }

    QStringList questions;
    std::deque<bool> reponses;  // answers given in order, then `reponse`
    bool reponse = false;
    std::function<void(const QString&)> a_la_question;  // runs as each question is asked
    std::function<void()> a_chaque_cession;             // runs at each yield to the event loop
    int cessions = 0;
    int fins = 0;
    std::unique_ptr<Form1_espion> f;
};
