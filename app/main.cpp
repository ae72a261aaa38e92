// Tarvel: shows the game window in the middle of the screen.
#include <QApplication>
#include <QScreen>

#include "game_window/form1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    Form1 fenetre;
    fenetre.move(fenetre.screen()->availableGeometry().center() - fenetre.rect().center());
    fenetre.show();
    return QApplication::exec();
}
