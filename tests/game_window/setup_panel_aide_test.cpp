// "Aide" on the setup panel and "Info" on the help panel open the
// information window.
#include <QApplication>
#include <QTimer>

#include "tests/game_window/form1_fixture.h"

namespace {

TEST_F(FenetreDeJeu, BothHelpButtonsShowOneInformationWindowModallyWithNoOwner) {
    std::vector<QDialog*> montrees;
    f->services.affiche_modale = [&](QDialog& d) { montrees.push_back(&d); };
    EXPECT_EQ(f->form2, nullptr);

    clique(f->Aide[0]);
    ASSERT_NE(f->form2, nullptr);
    Form2* const info = f->form2.get();
    EXPECT_EQ(info->parentWidget(), nullptr);
    // Loaded before it shows: the about page, alone.
    EXPECT_FALSE(info->Picture4->isHidden());
    EXPECT_TRUE(info->Picture1->isHidden() && info->Picture2->isHidden() &&
                info->Picture3->isHidden());

    // "Info" on the help panel shows the same window again, not reloaded.
    info->Command2_Click();
    f->efface_option();
    f->sspanel5->show();
    clique(f->Aide[1]);
    EXPECT_EQ(f->form2.get(), info);
    EXPECT_FALSE(info->Picture2->isHidden());
    EXPECT_TRUE(info->Picture4->isHidden());
    EXPECT_EQ(montrees, (std::vector<QDialog*>{info, info}));
}

// With the real modal display: the game window takes no click while the
// information window shows, and takes them again once it is left.
TEST_F(FenetreDeJeu, GameWindowWaitsWhileTheInformationWindowShows) {
    f->services.affiche_modale = services_par_defaut().affiche_modale;
    bool montree = false;
    QTimer::singleShot(0, [&] {
        Form2* info = f->form2.get();
        ASSERT_NE(info, nullptr);
        montree = info->isVisible() && QApplication::activeModalWidget() == info;
        clique(f->Command1[0]);
        EXPECT_EQ(f->Command1[0]->text(), "Humain");
        QTest::mouseClick(info->windowHandle(), Qt::LeftButton, {},
                          info->Command5->mapTo(info, info->Command5->rect().center()));
        if (info->isVisible()) {
            ADD_FAILURE() << "\"Retour au jeu\" did not end the modal display";
            info->hide();
        }
    });
    clique(f->Aide[0]);
    EXPECT_TRUE(montree);
    EXPECT_FALSE(f->form2->isVisible());
    clique(f->Command1[0]);
    EXPECT_EQ(f->Command1[0]->text(), "Ordi  1");
}

}  // namespace
