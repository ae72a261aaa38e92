#pragma once
// Games in the offscreen window with a random generator that plays the same
// in every run, and the ticks of Timer1 held back when a test wants to say
// when each one comes.

#include <functional>
#include <memory>
#include <vector>

#include <QTest>

#include "rules/moves.h"
#include "rules/random_generator.h"
#include "tests/game_window/game_fixture.h"

class PartieEnCours : public PartieDansLaFenetre {
protected:
    void SetUp() override {
        PartieDansLaFenetre::SetUp();
        // A clock that moves one second at each reseed.
        f->hasard =
            std::make_unique<generateur_horloge>([t = 1000.0f]() mutable { return t += 1.0f; });
    }

    // From now on the timer's ticks reach Timer1_Timer only through tic().
    void retient_les_tics() {
        if (tic_) return;
        tic_ = f->Timer1->sur_tic;
        f->Timer1->sur_tic = [] {};
    }
    // One tick, as the toolkit delivers it: only while the timer is on.
    bool tic() {
        if (!f->Timer1->active()) return false;
        tic_();
        return true;
    }
    // Lets the real timer tick until it has stopped itself.
    void attend_l_arret_du_minuteur() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !f->Timer1->active(); }, 2000));
    }

    // Opens the help panel with "Aide".
    void ouvre_l_aide() {
        clique(f->Picture5[0]);
        attend_l_arret_du_minuteur();
        ASSERT_TRUE(f->sspanel5->isVisible());
    }

    // A press, then a release, of a mouse button in the middle of a control.
    void appuie(QWidget* w, Qt::MouseButton b) {
        QTest::mousePress(f->windowHandle(), b, {}, w->mapTo(f.get(), w->rect().center()));
    }
    void relache(QWidget* w, Qt::MouseButton b) {
        QTest::mouseRelease(f->windowHandle(), b, {}, w->mapTo(f.get(), w->rect().center()));
    }

    // Where the top-left corner of a picture or mark on square c lies.
    QPoint coin(const type_pos& c) const {
        return {f->etat.x_grille + (c.X - 3) * 33 + 1, f->etat.y_grille + (c.Y - 3) * 33 + 1};
    }
    // The free squares one move from p, in move order.
    std::vector<type_pos> cases_libres_autour(const type_pos& p) const {
        std::vector<type_pos> r;
        for (const type_pos& d : deplacements(f->etat.cavalier)) {
            const type_pos c{static_cast<int16_t>(p.X + d.X), static_cast<int16_t>(p.Y + d.Y)};
            if (f->etat.tableau[c.X][c.Y]) r.push_back(c);
        }
        return r;
    }
    // The first free square of the board, by columns.
    type_pos une_case_libre() const {
        for (int16_t x = 3; x < f->etat.largeur + 3; ++x)
            for (int16_t y = 3; y < f->etat.hauteur + 3; ++y)
                if (f->etat.tableau[x][y]) return {x, y};
        ADD_FAILURE() << "no free square";
        return {-1, -1};
    }

    // Every control of the window shown, to tell that nothing changed.
    std::vector<QWidget*> controles_visibles() const {
        std::vector<QWidget*> r;
        for (QWidget* w : f->findChildren<QWidget*>())
            if (w->isVisible()) r.push_back(w);
        return r;
    }

private:
    std::function<void()> tic_;
};
