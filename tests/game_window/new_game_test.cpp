#include "tests/game_window/game_fixture.h"

namespace {

class NouvellePartie : public PartieDansLaFenetre {};

TEST_F(NouvellePartie, SearchDepthFromTheLevel) {
    struct cas {
        int16_t niveau, largeur, hauteur;
        int16_t profondeur, niveau_ensuite;
    };
    const cas table[] = {
        {0, 6, 6, 0, 0}, {1, 12, 12, 0, 1}, {2, 12, 5, 12, 2}, {3, 12, 5, 24, 3},
        {3, 3, 3, 6, 3}, {2, 3, 4, 4, 2},   {4, 12, 12, 4, 4},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message()
                     << "level " << c.niveau << " on " << c.largeur << " by " << c.hauteur);
        f->efface_panneau();
        f->affiche_option();
        f->etat.maxtaille_joueur = {-7, -7, -7};
        joue(c.largeur, c.hauteur, 0, c.niveau);  // Joueur 1 human: nothing is played yet
        EXPECT_EQ(f->etat.maxtaille_joueur[1], c.profondeur);
        EXPECT_EQ(f->etat.maxtaille_joueur[0], 0);
        EXPECT_EQ(f->etat.maxtaille_joueur[2], -7);
        EXPECT_EQ(f->etat.pion[1].niveau, c.niveau_ensuite);
    }
}

TEST_F(NouvellePartie, LevelFourKeepsItsLevelAndDepthInEveryGame) {
    clique(f->Command1[1], 4);
    joue(6, 6, 0, 4);
    EXPECT_EQ(f->etat.maxtaille_joueur[1], 4);
    clique_case({3, 3});  // the computer places its pawn after it
    ASSERT_EQ(f->etat.phase, 1);
    // Joueur 1 walls Joueur 2 in; the replay keeps the settings.
    pose_position({"1.....",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   "......",  //
                   "....#2"});
    f->etat.tableau[7][7] = false;
    reponse = true;
    clique_case({4, 4});
    f->etat.maxtaille_joueur[1] = -7;
    clique_case({8, 7});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.pion[1].niveau, 4);
    EXPECT_EQ(f->etat.maxtaille_joueur[1], 4);
    EXPECT_EQ(f->Command1[1]->text(), "Ordi  4");

    // "Jouer" again, from the setup panel, plays level 4 at depth 4 too.
    f->efface_panneau();
    f->affiche_option();
    f->etat.maxtaille_joueur[1] = -7;
    clique(f->Command3[1]);
    EXPECT_EQ(f->etat.pion[1].niveau, 4);
    EXPECT_EQ(f->etat.maxtaille_joueur[1], 4);

    // The button goes on from 4 to "Humain", as it reads.
    f->efface_panneau();
    f->affiche_option();
    clique(f->Command1[1]);
    EXPECT_EQ(f->etat.pion[1].niveau, 0);
    EXPECT_EQ(f->Command1[1]->text(), "Humain");
}

TEST_F(NouvellePartie, TwoHumansStartUnderThePlacingPrompt) {
    f->etat.cavalier = true;
    joue(6, 6, 0, 0, true);
    const etat_jeu& e = f->etat;
    EXPECT_EQ(e.phase, 0);
    EXPECT_EQ(e.joueur_courant, 0);
    EXPECT_EQ(e.nb_mur, 0);
    EXPECT_FALSE(e.fin_partie);
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    EXPECT_EQ(f->Picture4[0]->image().cacheKey(), cle("cavalier"));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(cessions, 0);
    // The board is the new one: every playing square free.
    for (const std::string& ligne : dessine_plateau(e.tableau, e.regles()))
        EXPECT_EQ(ligne, "......");
    f->efface_panneau();
    f->affiche_option();
    joue(6, 6);
    EXPECT_EQ(f->Picture4[0]->image().cacheKey(), cle("roi"));
}

TEST_F(NouvellePartie, AComputerJoueur1PlacesItsPawnFirst) {
    joue(6, 6, 2, 0);
    EXPECT_TRUE(f->dessinpion[0]->isVisible());
    EXPECT_FALSE(f->dessinpion[1]->isVisible());
    const type_pos p = f->etat.pion[0].pos;
    EXPECT_FALSE(f->etat.tableau[p.X][p.Y]);
    EXPECT_EQ(f->etat.joueur_courant, 1);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    EXPECT_EQ(cessions, 1);
}

// Knight moves on 3 by 3: the centre square (4, 4) has no jump. A pawn
// whose provisional square is the centre is not on the board yet and
// decides nothing; a pawn placed there is blocked.
class CentreDuTroisSurTrois : public NouvellePartie {
protected:
    void SetUp() override {
        NouvellePartie::SetUp();
        a_la_question = [this](const QString&) { menu_a_la_question = f->Menu->isVisible(); };
    }
    bool menu_a_la_question = false;
};

TEST_F(CentreDuTroisSurTrois, AProvisionalSquareOnTheCentreEndsNothing) {
    struct cas {
        const char* quoi;
        std::initializer_list<float> tirages;  // column then row, Joueur 1 then Joueur 2
        type_pos case1, case2;
    };
    const cas table[] = {
        {"Joueur 1 on the centre", {0.34f, 0.34f, 0.0f, 0.0f}, {4, 4}, {3, 3}},
        {"Joueur 2 on the centre", {0.0f, 0.0f, 0.34f, 0.34f}, {3, 3}, {4, 4}},
        {"both on the centre", {0.34f, 0.34f, 0.34f, 0.34f}, {4, 4}, {4, 4}},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        f->efface_panneau();
        f->affiche_option();
        generateur_script& tirages = tirages_scriptes(c.tirages);
        joue(3, 3, 0, 0, true);
        ASSERT_EQ(f->etat.pion[0].pos, c.case1);
        ASSERT_EQ(f->etat.pion[1].pos, c.case2);
        EXPECT_EQ(tirages.journal(), "RDDRDD");
        EXPECT_TRUE(questions.empty());
        EXPECT_FALSE(f->etat.fin_partie);
        EXPECT_EQ(f->etat.phase, 0);
        EXPECT_EQ(f->etat.joueur_courant, 0);
        EXPECT_EQ(f->Label7->text(), f->text1[0]->text());
        EXPECT_EQ(f->aff_joueur[0]->image().cacheKey(), f->aff_joueur[1]->image().cacheKey());
        EXPECT_FALSE(f->Menu->isVisible());
        EXPECT_TRUE(f->sspanel3->isVisible());
        EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
    }
}

TEST_F(CentreDuTroisSurTrois, AComputerOpponentPlacesAfterAProvisionalCentre) {
    // Joueur 2, a computer, has the centre as provisional square: Joueur 1's
    // placement does not end the game, and the computer places its pawn.
    tirages_scriptes({0.0f, 0.0f, 0.34f, 0.34f});
    joue(3, 3, 0, 1, true);
    ASSERT_EQ(f->etat.pion[1].pos, (type_pos{4, 4}));
    f->hasard = std::make_unique<generateur_horloge>([t = 500.0f]() mutable { return t += 1.0f; });
    clique_case({3, 3});
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(f->dessinpion[1]->isVisible());
    EXPECT_EQ(f->etat.phase, 1);
    EXPECT_EQ(f->etat.joueur_courant, 0);
}

TEST_F(CentreDuTroisSurTrois, APawnPlacedOnTheCentreStillLoses) {
    // Provisional squares (3, 3) and (5, 5) in every game.
    generateur_script& tirages = tirages_scriptes({0.0f, 0.0f, 0.6f, 0.6f});
    reponse = false;
    joue(3, 3, 0, 0, true);
    clique_case({4, 4});  // Joueur 1 on the centre: Joueur 2 wins
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_FALSE(menu_a_la_question);

    // Joueur 2 placed on the centre, after Joueur 1 elsewhere, loses too;
    // Yes starts the next game under its placing prompt.
    f->efface_panneau();
    f->affiche_option();
    tirages.ajoute({0.0f, 0.0f, 0.6f, 0.6f, 0.0f, 0.0f, 0.6f, 0.6f});
    questions.clear();
    reponses = {true};
    joue(3, 3, 0, 0, true);
    clique_case({5, 5});
    clique_case({4, 4});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_FALSE(f->dessinpion[0]->isVisible());
    EXPECT_FALSE(f->dessinpion[1]->isVisible());
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
}

}  // namespace
