#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "toolkit/system_services.h"
#include "tests/info_window/form2_fixture.h"

namespace {

TEST_F(FenetreInfo, LoadShowsTheAboutPageCentredOnTheScreen) {
    EXPECT_EQ(pages_visibles(), std::vector<boite_image*>{f->Picture4});
    // (9600 - 8535) / 2 = 532.5 twips and (7200 - 3135) / 2 = 2032.5 twips:
    // 35.5 and 135.5 pixels, rounded half to even.
    EXPECT_EQ(f->pos(), QPoint(36, 136));
}

TEST_F(FenetreInfo, EachPageButtonLeavesExactlyItsPageShown) {
    QAbstractButton* const boutons[] = {f->Command1, f->Command2, f->Command3, f->Command4};
    // Every order of arrival: from each page to each, and each button twice.
    for (int depuis = 0; depuis < 4; ++depuis) {
        for (int vers = 0; vers < 4; ++vers) {
            clique(boutons[depuis]);
            clique(boutons[vers]);
            EXPECT_EQ(pages_visibles(), std::vector<boite_image*>{pages()[vers]})
                << depuis << "->" << vers;
            clique(boutons[vers]);
            EXPECT_EQ(pages_visibles(), std::vector<boite_image*>{pages()[vers]})
                << vers << " twice";
        }
    }
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(adresses.isEmpty());
}

TEST_F(FenetreInfo, LinksHandTheirAddressToTheShell) {
    struct cas {
        QAbstractButton* bouton;
        etiquette* lien;
        QString adresse;
    };
    const QString site = f->Label34->text();
    const QString courriel = QStringLiteral("mailto:") + f->Label33->text();
    const cas table[] = {
        {f->Command3, f->Label33, courriel},
        {f->Command3, f->Label34, site},
        {f->Command4, f->Label36, site},
        {f->Command4, f->Label39, courriel},
    };
    for (bool reussit : {true, false}) {
        shell_reussit = reussit;
        for (const cas& c : table) {
            adresses.clear();
            clique(c.bouton);
            clique(c.lien);
            EXPECT_EQ(adresses, QStringList{c.adresse}) << c.lien->text().toStdString();
            // Whether the shell could open it or not, the window stays as
            // it was, with nothing said.
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            EXPECT_EQ(pages_visibles(),
                      std::vector<boite_image*>{static_cast<boite_image*>(c.lien->parentWidget())});
            EXPECT_EQ(f->pos(), QPoint(36, 136));
        }
    }
}

TEST_F(FenetreInfo, EscapeDoesNotCloseTheWindow) {
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
}

// Shown modally by the default display, as the game window shows it: the
// steps run from inside the modal display, one after another.
class FenetreInfoModale : public FenetreInfo {
protected:
    void SetUp() override {
        FenetreInfo::SetUp();
        f->hide();
    }

    // Shows the window modally and runs the steps inside the display; true
    // once the display has ended.
    bool affiche_et_fait(std::vector<std::function<void()>> etapes) {
        bool fin_par_les_etapes = true;
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), f.get());
            for (auto& etape : etapes) etape();
            // Ends the display if the steps did not, so that a failure does
            // not hang the test.
            if (f->isVisible()) {
                fin_par_les_etapes = false;
                f->hide();
            }
        });
        services_par_defaut().affiche_modale(*f);
        return fin_par_les_etapes && !f->isVisible();
    }
};

TEST_F(FenetreInfoModale, ReturnToTheGameEndsTheDisplayAndKeepsPageAndPlace) {
    EXPECT_TRUE(affiche_et_fait({[&] { clique(f->Command1); }, [&] { clique(f->Command5); }}));
    // Open again: the page last chosen, at the same place.
    EXPECT_TRUE(affiche_et_fait({[&] {
                                     EXPECT_EQ(pages_visibles(),
                                               std::vector<boite_image*>{f->Picture1});
                                     EXPECT_EQ(f->pos(), QPoint(36, 136));
                                 },
                                 [&] { clique(f->Command5); }}));
}

TEST_F(FenetreInfoModale, TitleBarCloseEndsTheDisplayAsReturnToTheGameDoes) {
    EXPECT_TRUE(affiche_et_fait({[&] { clique(f->Command3); }, [&] { f->close(); }}));
    EXPECT_TRUE(affiche_et_fait({[&] {
                                     EXPECT_EQ(pages_visibles(),
                                               std::vector<boite_image*>{f->Picture3});
                                     EXPECT_EQ(f->pos(), QPoint(36, 136));
                                 },
                                 [&] { clique(f->Command5); }}));
}

}  // namespace
