// The picture buttons "Aide" and "Quitter" of the game panel: the pressed
// look at once, the action at the next tick of Timer1, the normal look back;
// one press asks one question, and no press acts while the game cycle runs.
#include <QScreen>

#include "tests/game_window/game_in_progress_fixture.h"

namespace {

const QString abandon = QStringLiteral("Etes vous sûre de vouloir abandonner cette partie?");

// What the screen shows of a control.
QImage a_l_ecran(Form1& f, QWidget* w) {
    const QImage ecran = f.screen()->grabWindow(f.winId()).toImage();
    return ecran.copy(QRect(w->mapTo(&f, QPoint()), w->size()))
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(PartieEnCours, AidePressedShowsItsPressedLookThenItsTickSwapsInTheHelpPanel) {
    joue(6, 6);
    // What the screen shows of the button when the tick comes; no tick acts
    // before the checks of the press are done.
    QImage vu_au_tic;
    bool tics_permis = false;
    const auto tic = f->Timer1->sur_tic;
    f->Timer1->sur_tic = [&] {
        if (!tics_permis) return;
        vu_au_tic = a_l_ecran(*f, f->Picture5[0]);
        tic();
    };
    clique(f->Picture5[0]);
    EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide_enfonce"));
    EXPECT_TRUE(f->Timer1->active());
    EXPECT_EQ(f->etat.bouton_appuye, 1);
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_FALSE(f->sspanel5->isVisible());

    tics_permis = true;
    attend_l_arret_du_minuteur();
    EXPECT_EQ(vu_au_tic,
              images::image("bouton_aide_enfonce").toImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(f->sspanel5->isVisible());
    EXPECT_FALSE(f->sspanel3->isVisible());
    EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide"));
    EXPECT_EQ(f->etat.bouton_appuye, 0);
    EXPECT_TRUE(questions.isEmpty());
}

// "Retour", or a click on a board square that the turn does not accept,
// brings the game panel back, "Aide" in its normal look, the switches and
// marks as they were.
TEST_F(PartieEnCours, TheWayBackFromTheHelpPanelKeepsTheSwitchesAndMarks) {
    joue(6, 6);
    clique_case({4, 4});
    clique_case({7, 7});
    const std::function<void()> retours[] = {
        [this] { clique(f->command4); },
        [this] {
            clique_case({8, 3});
        },  // free, but not one move from the pawn
    };
    for (const auto& retour : retours) {
        ouvre_l_aide();
        if (!f->etat.etat_aide[0]) clique(f->Label5[0]);
        const std::vector<QWidget*> avant = controles_visibles();
        const auto cases = f->etat.tableau;

        retour();
        EXPECT_TRUE(f->sspanel3->isVisible());
        EXPECT_FALSE(f->sspanel5->isVisible());
        EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide"));
        EXPECT_TRUE(f->etat.etat_aide[0]);
        EXPECT_EQ(f->BoutonAide[0]->image().cacheKey(), cle("aide_oui"));
        for (forme* m : f->cible2) EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(f->etat.phase, phase_deplacement);
        EXPECT_EQ(f->etat.tableau, cases);
        std::vector<QWidget*> attendu = avant;
        std::erase(attendu, f->sspanel5);
        for (QWidget* w : f->sspanel5->findChildren<QWidget*>()) std::erase(attendu, w);
        std::vector<QWidget*> apres = controles_visibles();
        std::erase(apres, f->sspanel3);
        for (QWidget* w : f->sspanel3->findChildren<QWidget*>()) std::erase(apres, w);
        EXPECT_EQ(apres, attendu);
    }
}

TEST_F(PartieEnCours, QuitterAnsweredNoLeavesTheGameAsItWasAndYesAbandonsIt) {
    joue(6, 6);
    clique_case({4, 4});
    clique_case({7, 7});
    clique_case({5, 5});
    clique_case({3, 3});  // a wall: Joueur 2 to move
    const etat_jeu avant = f->etat;
    const std::vector<QWidget*> visibles = controles_visibles();

    reponses = {false};
    // The button shows its pressed look while its question is open.
    qint64 vu_a_la_question = 0;
    a_la_question = [&](const QString&) { vu_a_la_question = f->Picture6[0]->image().cacheKey(); };
    clique(f->Picture6[0]);
    attend_l_arret_du_minuteur();
    EXPECT_EQ(vu_a_la_question, cle("bouton_quitter_enfonce"));
    EXPECT_EQ(questions, QStringList{abandon});
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
    EXPECT_EQ(controles_visibles(), visibles);
    EXPECT_EQ(f->etat.tableau, avant.tableau);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f->etat.pion[i].pos, avant.pion[i].pos);
    EXPECT_EQ(f->etat.phase, avant.phase);
    EXPECT_EQ(f->etat.joueur_courant, avant.joueur_courant);
    EXPECT_EQ(f->etat.nb_mur, avant.nb_mur);
    EXPECT_EQ(f->etat.etat_aide, avant.etat_aide);

    reponses = {true};
    clique(f->Picture6[0]);
    attend_l_arret_du_minuteur();
    EXPECT_EQ(questions, (QStringList{abandon, abandon}));
    EXPECT_TRUE(f->Menu->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->sspanel3, f->sspanel5, f->dessinpion[0],
                                                      f->dessinpion[1], f->mur[1], f->lignevert[0],
                                                      f->lettrehaut[0], f->cible2[0], f->aidepion})
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));

    // The next game starts from "Jouer", with the buttons in their normal look.
    clique(f->Command3[1]);
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_TRUE(f->Picture6[0]->isVisible());
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
    EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide"));
}

// Two presses before the tick: the last one acts, once; a button pressed
// first and replaced keeps its pressed look.
TEST_F(PartieEnCours, TwoPressesBeforeTheTickActOnce) {
    struct cas {
        const char* nom;
        int premier, second;  // 5 "Aide", 6 "Quitter"
    };
    const cas table[] = {
        {"Quitter twice", 6, 6},
        {"Aide twice", 5, 5},
        {"Aide then Quitter", 5, 6},
        {"Quitter then Aide", 6, 5},
    };
    joue(6, 6);
    retient_les_tics();
    reponse = false;
    for (const cas& c : table) {
        SCOPED_TRACE(c.nom);
        f->Command4_Click();
        questions.clear();
        const auto bouton = [this](int n) { return n == 5 ? f->Picture5[0] : f->Picture6[0]; };
        clique(bouton(c.premier));
        clique(bouton(c.second));
        EXPECT_TRUE(tic());
        EXPECT_FALSE(tic());
        EXPECT_EQ(questions.size(), c.second == 6 ? 1 : 0);
        EXPECT_EQ(f->sspanel5->isVisible(), c.second == 5);
        EXPECT_EQ(f->Picture5[0]->image().cacheKey(),
                  cle(c.premier == 5 && c.second == 6 ? "bouton_aide_enfonce" : "bouton_aide"));
        EXPECT_EQ(
            f->Picture6[0]->image().cacheKey(),
            cle(c.premier == 6 && c.second == 5 ? "bouton_quitter_enfonce" : "bouton_quitter"));
        // A button left pressed gets its normal look back when it acts.
        f->Command4_Click();
        clique(bouton(c.premier));
        EXPECT_TRUE(tic());
        EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide"));
        EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
    }
}

TEST_F(PartieEnCours, ATickWithNothingPendingOnlyStopsTheTimer) {
    joue(6, 6);
    clique_case({4, 4});
    const std::vector<QWidget*> visibles = controles_visibles();
    f->Timer1->definit_active(true);
    attend_l_arret_du_minuteur();
    EXPECT_EQ(controles_visibles(), visibles);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(f->etat.bouton_appuye, 0);
}

// The abandon question left open across many timer intervals: the real
// timer's, and ticks delivered by hand while it is open, whatever the toolkit
// would do with them. None acts again on the press that asked it.
TEST_F(PartieEnCours, TheAbandonQuestionLeftOpenAcrossManyTicksIsAskedOnce) {
    joue(6, 6);
    reponse = false;
    a_la_question = [this](const QString&) {
        if (questions.size() == 1) QTest::qWait(300);
    };
    clique(f->Picture6[0]);
    attend_l_arret_du_minuteur();
    QTest::qWait(50);
    EXPECT_EQ(questions, QStringList{abandon});

    retient_les_tics();
    int tics_pendant_la_question = 0;
    a_la_question = [&](const QString&) {
        if (questions.size() == 2)
            for (int k = 0; k < 50; ++k) tics_pendant_la_question += tic();
    };
    clique(f->Picture6[0]);
    EXPECT_TRUE(tic());
    EXPECT_EQ(tics_pendant_la_question, 0);
    EXPECT_EQ(questions, (QStringList{abandon, abandon}));
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
    EXPECT_TRUE(f->sspanel3->isVisible());
}

// A press made just before a board click that starts a computer turn: the
// ticks that come while the computer plays leave it waiting, and the first
// tick after the turn asks the question.
TEST_F(PartieEnCours, ATickDuringAComputerTurnWaitsForTheTurnToEnd) {
    joue(6, 6, 0, 1);
    clique_case({4, 4});
    clique_case(cases_libres_autour(f->etat.pion[0].pos)[0]);
    ASSERT_EQ(f->etat.phase, phase_pose_mur);
    retient_les_tics();
    int tics_pendant_l_ordi = 0;
    a_chaque_cession = [&] {
        EXPECT_FALSE(f->Picture6[0]->isEnabled());
        for (int k = 0; k < 3; ++k) tics_pendant_l_ordi += tic();
        EXPECT_TRUE(questions.isEmpty());
        EXPECT_EQ(f->etat.bouton_appuye, 2);
        EXPECT_TRUE(f->sspanel3->isVisible());
    };
    clique(f->Picture6[0]);
    const int avant = cessions;
    clique_case(une_case_libre());
    ASSERT_EQ(cessions - avant, 2);  // the computer's move and wall
    ASSERT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(tics_pendant_l_ordi, 6);
    EXPECT_TRUE(f->Picture6[0]->isEnabled());
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter_enfonce"));

    reponses = {true};
    EXPECT_TRUE(tic());
    EXPECT_EQ(questions, QStringList{abandon});
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_FALSE(f->Timer1->active());
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
}

// A press made just before a board click that ends the game. Knight moves on
// 3 by 3, the provisional squares (3, 3) and (5, 5) in every game: Joueur 1
// places on (3, 3), a button is pressed, then Joueur 2 places on the centre,
// where a pawn has no move, and Joueur 1 wins. Answered No, the setup panel is
// back and the press lapses without a word; answered Yes, it acts on the new
// game.
struct cas_fin {
    const char* nom;
    int bouton;  // 5 "Aide", 6 "Quitter"
    bool rejouer;
};

class PresseAvantLaFin : public PartieEnCours, public testing::WithParamInterface<cas_fin> {};

TEST_P(PresseAvantLaFin, ActsAtItsTickOnlyIfAGameIsShown) {
    const cas_fin& c = GetParam();
    tirages_scriptes({0.0f, 0.0f, 0.6f, 0.6f, 0.0f, 0.0f, 0.6f, 0.6f});
    joue(3, 3, 0, 0, true);
    clique_case({3, 3});
    ASSERT_FALSE(f->etat.fin_partie);
    retient_les_tics();
    clique(c.bouton == 5 ? f->Picture5[0] : f->Picture6[0]);
    reponses = {c.rejouer, true};
    clique_case({4, 4});
    ASSERT_EQ(questions, QStringList{"Voulez-vous rejouer?"});

    EXPECT_TRUE(tic());
    EXPECT_FALSE(f->Timer1->active());
    EXPECT_EQ(f->etat.bouton_appuye, 0);
    EXPECT_EQ(f->Picture5[0]->image().cacheKey(), cle("bouton_aide"));
    EXPECT_EQ(f->Picture6[0]->image().cacheKey(), cle("bouton_quitter"));
    const bool aide_ouverte = c.rejouer && c.bouton == 5;
    const bool abandon_demande = c.rejouer && c.bouton == 6;
    EXPECT_EQ(questions.size(), abandon_demande ? 2 : 1);
    EXPECT_EQ(questions.back(), abandon_demande ? abandon : QStringLiteral("Voulez-vous rejouer?"));
    EXPECT_EQ(f->Menu->isVisible(), !aide_ouverte);
    EXPECT_EQ(f->sspanel5->isVisible(), aide_ouverte);
    EXPECT_FALSE(f->sspanel3->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PresseAvantLaFin,
    testing::Values(cas_fin{"AideThenNo", 5, false}, cas_fin{"QuitterThenNo", 6, false},
                    cas_fin{"AideThenYes", 5, true}, cas_fin{"QuitterThenYes", 6, true}),
    [](const testing::TestParamInfo<cas_fin>& i) { return std::string(i.param.nom); });

}  // namespace
