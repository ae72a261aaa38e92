#include "tests/game_window/game_fixture.h"

namespace {

class NouvellePartie : public PartieDansLaFenetre {};

TEST_F(NouvellePartie, SearchDepthFromTheLevel) {
    struct cas {
        int16_t niveau, largeur, hauteur;
        int16_t profondeur, niveau_ensuite;
    };
    const cas table[] = {
        {0, 6, 6, 0, 0},   {1, 12, 12, 0, 1}, {2, 12, 5, 12, 2}, {3, 12, 5, 24, 3},
        {3, 3, 3, 6, 3},   {2, 3, 4, 4, 2},   {4, 12, 12, 4, 1},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(testing::Message() << "level " << c.niveau << " on " << c.largeur << " by " << c.hauteur);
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

TEST_F(NouvellePartie, LevelFourPlaysAtDepthFourThenAsLevelOne) {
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
    clique_case({8, 7});
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.maxtaille_joueur[1], 0);
    EXPECT_EQ(f->Command1[1]->text(), "Ordi  4");  // the button still reads 4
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

// Knight moves on 3 by 3: a provisional square on the centre has no jump,
// and the first turn change ends the game before the board is drawn.
class CaseProvisoireAuCentre : public NouvellePartie {
protected:
    void SetUp() override {
        NouvellePartie::SetUp();
        // Joueur 1 on (4, 4), Joueur 2 on (3, 3).
        tirages = &tirages_scriptes({0.34f, 0.34f, 0.0f, 0.0f});
        a_la_question = [this](const QString&) {
            setup_a_la_question = f->Menu->isVisible();
            grille_a_la_question = f->lignevert[0]->isVisible() || f->sspanel3->isVisible();
        };
    }
    generateur_script* tirages = nullptr;
    bool setup_a_la_question = false;
    bool grille_a_la_question = true;
};

TEST_F(CaseProvisoireAuCentre, NoLeavesTheSetupPanel) {
    joue(3, 3, 3, 0, true);
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_TRUE(setup_a_la_question);
    EXPECT_FALSE(grille_a_la_question);
    EXPECT_TRUE(f->Menu->isVisible());
    EXPECT_FALSE(f->sspanel3->isVisible());
    EXPECT_FALSE(f->lignevert[0]->isVisible());
    // Nothing after the first turn change ran: no depth, no placement.
    EXPECT_EQ(f->etat.maxtaille_joueur[0], 0);
    EXPECT_FALSE(f->dessinpion[0]->isVisible());
    EXPECT_EQ(cessions, 0);
    EXPECT_EQ(f->etat.joueur_courant, 1);  // the winner
}

TEST_F(CaseProvisoireAuCentre, YesDrawsNewSquares) {
    tirages->ajoute({0.0f, 0.0f, 0.6f, 0.6f});  // (3, 3) and (5, 5)
    reponse = true;
    joue(3, 3, 0, 0, true);
    EXPECT_EQ(questions, QStringList{"Voulez-vous rejouer?"});
    EXPECT_EQ(tirages->journal(), "RDDRDDRDDRDD");
    EXPECT_EQ(f->etat.pion[0].pos, (type_pos{3, 3}));
    EXPECT_EQ(f->etat.pion[1].pos, (type_pos{5, 5}));
    EXPECT_FALSE(f->etat.fin_partie);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_FALSE(f->Menu->isVisible());
    EXPECT_TRUE(f->sspanel3->isVisible());
    EXPECT_TRUE(f->lignevert[3]->isVisible());
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));

    // A pawn placed on the centre ends that game too; Yes starts one more,
    // in phase 0 under its placing prompt.
    tirages->ajoute({0.0f, 0.0f, 0.6f, 0.6f});
    clique_case({4, 4});
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(f->etat.phase, 0);
    EXPECT_EQ(f->etat.joueur_courant, 0);
    EXPECT_FALSE(f->dessinpion[0]->isVisible());
    EXPECT_EQ(invite_montree(), attendue("placez_pion", 2115));
}

}  // namespace
