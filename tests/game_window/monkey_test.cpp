// A monkey at the mouse: random moves, presses and releases of any button,
// clicks and double clicks at random points of the whole game window, over
// the setup panel, the board and both side panels, some of them while the
// computer plays; timer ticks among them; every question answered at random.
// After every event, at every yield and at every question the board and the
// panels must be consistent (board_check.h).
//
// Each run is drawn from a seed that every failure prints; to replay one, or
// to try others: TARVEL_MONKEY_SEED=<seed> monkey_test --gtest_filter='*/<shard>'
// (a shard plays from the given seed plus its number).
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "tests/game_window/board_check.h"
#include "tests/game_window/game_in_progress_fixture.h"

namespace {

constexpr int evenements_par_lot = 25000;
constexpr int lots = 4;  // 100,000 events in all, the lots running side by side

uint32_t graine_de_base() {
    const char* s = std::getenv("TARVEL_MONKEY_SEED");
    return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 20261214u;
}

// The offscreen platform says, at each context menu of a text box, that it
// cannot raise a window or grab the keyboard; the rest is passed on.
QtMessageHandler messages_de_qt = nullptr;
void filtre_les_messages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (texte.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (messages_de_qt) messages_de_qt(type, contexte, texte);
}

class Singe : public PartieEnCours, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PartieEnCours::SetUp();
        messages_de_qt = qInstallMessageHandler(filtre_les_messages);
        graine_ = graine_de_base() + static_cast<uint32_t>(GetParam());
        alea_.seed(graine_);
        // The game's own generator reads a clock that the seed sets going.
        f->hasard = std::make_unique<generateur_horloge>(
            [t = static_cast<float>(graine_ % 80000u)]() mutable { return t += 1.0f; });
        retient_les_tics();
        a_la_question = [this](const QString& texte) {
            const bool rejouer = texte == QStringLiteral("Voulez-vous rejouer?");
            verifie("at the question");
            if (rejouer && !echec_) echoue_si("at the end question", faute_du_resultat(*f));
            reponse = tire(2) == 0;
            if (rejouer && reponse) compte_la_partie();
        };
        a_chaque_cession = [this] {
            verifie("at a computer's yield");
            if (!echec_) echoue_si("at a computer's yield", faute_a_la_cession(*f));
            if (dans_une_cession_) return;
            dans_une_cession_ = true;
            // Now and then the user acts while the computer plays.
            for (int n = tire(4) == 0 ? 1 + tire(3) : 0; n > 0 && restants_ > 0; --n) agit(false);
            dans_une_cession_ = false;
        };
    }

    void TearDown() override {
        qInstallMessageHandler(messages_de_qt);
        PartieEnCours::TearDown();
    }

    int tire(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

    std::string ou() const {
        std::ostringstream s;
        s << "seed " << graine_ << " (TARVEL_MONKEY_SEED=" << graine_de_base() << ", shard "
          << GetParam() << "), event " << numero_;
        return s.str();
    }

    // A point of the window: anywhere, or on a control a user aims at.
    QPoint un_point() {
        if (tire(5) < 2) return {tire(640), tire(460)};
        const etat_jeu& e = f->etat;
        if (!f->Menu->isVisible() && tire(2) == 0)
            return {e.x_grille + tire(e.largeur * 33 + 1), e.y_grille + tire(e.hauteur * 33 + 1)};
        // The setup buttons that make boards larger or players stronger are
        // aimed at less often than the others, so that most games are quick.
        const std::pair<QWidget*, int> cibles[] = {
            {f->Command3[1], 6}, {f->Command1[0], 1}, {f->Command1[1], 1},   {f->Command1[2], 2},
            {f->Command2[0], 1}, {f->Command2[1], 1}, {f->Command2[2], 1},   {f->Command2[3], 1},
            {f->Command2[4], 1}, {f->Command2[5], 2}, {f->Command2[6], 1},   {f->Command2[7], 2},
            {f->Command2[8], 1}, {f->Command2[9], 1}, {f->Command3[0], 1},   {f->Aide[0], 1},
            {f->Picture5[0], 3}, {f->Picture6[0], 3}, {f->BoutonAide[0], 3}, {f->BoutonAide[1], 3},
            {f->Label5[0], 2},   {f->Label5[1], 2},   {f->command4, 3},      {f->Aide[1], 1},
            {f->text1[0], 1},
        };
        int total = 0;
        for (const auto& [w, poids] : cibles)
            if (w->isVisible()) total += poids;
        int k = tire(total);
        for (const auto& [w, poids] : cibles) {
            if (!w->isVisible()) continue;
            if (k < poids) {
                const QPoint p = w->mapTo(f.get(), QPoint(tire(w->width()), tire(w->height())));
                return {std::clamp(p.x(), 0, 639), std::clamp(p.y(), 0, 459)};
            }
            k -= poids;
        }
        return {tire(640), tire(460)};
    }

    Qt::MouseButton un_bouton() {
        const Qt::MouseButton b[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                     Qt::MiddleButton};
        return b[tire(4)];
    }

    enum class geste { deplacement, clic, appui, relachement, double_clic, tic };

    // One random event, or now and then on the setup panel a user who sets up
    // the next game.
    void agit(bool au_premier_niveau) {
        if (au_premier_niveau && f->Menu->isVisible() && tire(10) == 0)
            return choisit_les_reglages();
        const QPoint p = un_point();
        const int n = tire(20);
        const geste g = n < 5    ? geste::deplacement
                        : n < 13 ? geste::clic
                        : n < 15 ? geste::appui
                        : n < 17 ? geste::relachement
                        : n < 18 ? geste::double_clic
                                 : geste::tic;
        evenement(g, g == geste::clic && n < 11 ? Qt::LeftButton : un_bouton(), p,
                  au_premier_niveau);
    }

    // Settings drawn so that most games are quick: small boards and low
    // levels are the likeliest.
    void choisit_les_reglages() {
        const int niveaux[] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
        const int tailles[] = {3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 8, 9, 10, 11, 12};
        // The user first lets go of the buttons held down.
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QTestPrivate::qtestMouseButtons & b)
                evenement(geste::relachement, b, un_point(), true);
        const auto clique_jusqu_a = [this](QWidget* plus, QWidget* moins, const int16_t& valeur,
                                           int voulue) {
            for (int essais = 0; valeur != voulue && essais < 12 && restants_ > 0; ++essais) {
                QWidget* b = valeur < voulue || !moins ? plus : moins;
                evenement(geste::clic, Qt::LeftButton,
                          b->mapTo(f.get(), QPoint(tire(b->width()), tire(b->height()))), true);
            }
        };
        for (int i = 0; i < 2; ++i)
            clique_jusqu_a(f->Command1[i], nullptr, f->etat.pion[i].niveau, niveaux[tire(11)]);
        clique_jusqu_a(f->Command2[4], f->Command2[5], f->etat.largeur, tailles[tire(17)]);
        clique_jusqu_a(f->Command2[6], f->Command2[7], f->etat.hauteur, tailles[tire(17)]);
        if (tire(2) == 0)
            evenement(geste::clic, Qt::LeftButton, f->Command1[2]->mapTo(f.get(), QPoint(5, 5)),
                      true);
    }

    // One event, then the checks.
    void evenement(geste g, Qt::MouseButton b, QPoint p, bool au_premier_niveau) {
        if (echec_) return;
        ++numero_;
        --restants_;
        QWindow* w = f->windowHandle();
        const bool menu_avant = f->Menu->isVisible();
        note(g, b, p, au_premier_niveau);
        switch (g) {
        case geste::deplacement: QTest::mouseMove(w, p); break;
        case geste::clic: QTest::mouseClick(w, b, {}, p); break;
        case geste::appui: QTest::mousePress(w, b, {}, p); break;
        case geste::relachement: QTest::mouseRelease(w, b, {}, p); break;
        case geste::double_clic: QTest::mouseDClick(w, b, {}, p); break;
        case geste::tic: tic(); break;
        }
        if (menu_avant && !f->Menu->isVisible()) compte_la_partie();
        verifie(au_premier_niveau ? "after an event" : "after an event during a computer's turn");
        if (au_premier_niveau && !echec_) echoue_si("between events", faute_hors_du_cycle(*f));
    }

    // The last events, written out when a check fails.
    void note(geste g, Qt::MouseButton b, QPoint p, bool au_premier_niveau) {
        const char* noms[] = {"move", "click", "press", "release", "double click", "tick"};
        QWidget* sous = f->childAt(p);
        std::ostringstream s;
        s << numero_ << (au_premier_niveau ? " " : " (computer's turn) ")
          << noms[static_cast<int>(g)];
        if (g != geste::tic) {
            s << " button " << b << " at " << p.x() << "," << p.y() << " on "
              << (sous ? sous->metaObject()->className() : "the surface");
        }
        journal_.push_back(s.str());
        if (journal_.size() > 12) journal_.pop_front();
    }

    // The kinds of games the events have started.
    void compte_la_partie() {
        const etat_jeu& e = f->etat;
        ++parties_;
        const int ordis = (e.pion[0].niveau > 0) + (e.pion[1].niveau > 0);
        ++parties_par_ordis_[ordis];
        ++parties_par_deplacement_[e.cavalier];
        plus_grand_plateau_ = std::max(plus_grand_plateau_, e.largeur * e.hauteur);
        plus_petit_plateau_ = std::min(plus_petit_plateau_, e.largeur * e.hauteur);
    }

    void echoue(const std::string& quand, const std::string& quoi) {
        if (echec_) return;
        echec_ = true;
        std::string derniers;
        for (const std::string& l : journal_) derniers += "\n  " + l;
        ADD_FAILURE() << quoi << " " << quand << "; " << ou() << "\nlast events:" << derniers;
    }

    // The panels and the board, at any moment.
    void verifie(const std::string& quand) { echoue_si(quand, faute_de_la_fenetre(*f)); }
    void echoue_si(const std::string& quand, const std::string& faute) {
        if (!faute.empty()) echoue(quand, faute);
    }

    uint32_t graine_ = 0;
    std::mt19937 alea_;
    int numero_ = 0;
    int restants_ = evenements_par_lot;
    bool echec_ = false;
    bool dans_une_cession_ = false;
    int parties_ = 0;
    int parties_par_ordis_[3] = {};        // games with 0, 1 and 2 computer players
    int parties_par_deplacement_[2] = {};  // king, knight
    int plus_grand_plateau_ = 0, plus_petit_plateau_ = 144;  // squares
    std::deque<std::string> journal_;
};

TEST_P(Singe, RandomMouseEventsKeepTheWindowConsistent) {
    std::cout << "monkey: " << ou() << std::endl;
    while (restants_ > 0 && !echec_) agit(true);
    std::cout << "monkey: " << numero_ << " events, " << parties_
              << " games: " << parties_par_ordis_[0] << " between humans, " << parties_par_ordis_[1]
              << " against the computer, " << parties_par_ordis_[2] << " between computers; "
              << parties_par_deplacement_[1] << " with knight moves; boards of "
              << plus_petit_plateau_ << " to " << plus_grand_plateau_ << " squares" << std::endl;
    EXPECT_FALSE(echec_);
    // The events reached every kind of game.
    for (int ordis = 0; ordis < 3; ++ordis) EXPECT_GT(parties_par_ordis_[ordis], 0) << ou();
    EXPECT_GT(parties_par_deplacement_[0], 0) << ou();
    EXPECT_GT(parties_par_deplacement_[1], 0) << ou();
    EXPECT_LT(plus_petit_plateau_, plus_grand_plateau_) << ou();
}

INSTANTIATE_TEST_SUITE_P(Lots, Singe, testing::Range(0, lots));

}  // namespace
