// Writes screenshots of the game window, drawn offscreen, for review:
// the setup panel, the help panel, and a 6 by 6 and a 12 by 12 grid with the
// game panel (two pawns, a wall and the help marks put on it by the
// placement rule).
//
//   tarvel_screenshots [folder]
// The default folder is screenshots/ in the build folder.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDir>

#include "game_window/form1.h"

namespace {

bool ecrit(Form1& f, const QString& dossier, const QString& nom) {
    const QString chemin = QDir(dossier).filePath(nom);
    const bool ok = f.grab().save(chemin);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(chemin));
    return ok;
}

// "Jouer" on a board of the given size, then the grid and the game panel.
void dessine_grille(Form1& f, int16_t largeur, int16_t hauteur) {
    f.etat.largeur = largeur;
    f.etat.hauteur = hauteur;
    f.Command3_Click(1);
    f.efface_option();
    f.affiche_grille();
    f.affiche_panneau();
    f.Label7->setText(f.text1[0]->text());

    const type_pos coin{3, 3};
    const type_pos oppose{static_cast<int16_t>(largeur + 2), static_cast<int16_t>(hauteur + 2)};
    f.place_sur_la_case(*f.dessinpion[0], coin);
    f.dessinpion[0]->show();
    f.place_sur_la_case(*f.dessinpion[1], oppose);
    f.dessinpion[1]->show();
    f.mur[1]->prend_image_de(*f.Image1[2]);
    f.place_sur_la_case(*f.mur[1], {5, 4});
    f.mur[1]->show();
    f.place_sur_la_case(*f.cible2[0], {4, 3});
    f.cible2[0]->show();
    f.place_sur_la_case(*f.aidepion, {4, 4});
    f.aidepion->show();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                     : QStringLiteral(TARVEL_BUILD_DIR "/screenshots");
    QDir().mkpath(dossier);

    bool ok = true;
    {
        Form1 f;
        f.show();
        ok &= ecrit(f, dossier, QStringLiteral("setup_panel.png"));
    }
    {
        Form1 f;
        f.show();
        dessine_grille(f, 6, 6);
        ok &= ecrit(f, dossier, QStringLiteral("grid_6x6.png"));
        f.sspanel5->show();
        f.sspanel3->hide();
        ok &= ecrit(f, dossier, QStringLiteral("help_panel.png"));
    }
    {
        Form1 f;
        f.show();
        dessine_grille(f, 12, 12);
        ok &= ecrit(f, dossier, QStringLiteral("grid_12x12.png"));
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
