// Tarvel: Qt's own texts in the desktop's language, then the loading window,
// which opens the game window.
#include <QApplication>

#include "game_window/toolkit/startup_show.h"
#include "game_window/toolkit/translations.h"
#include "loading_window/chargement.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvel"));
    const auto traductions = installe_traductions_qt();
    Chargement chargement;
    affiche_avant_les_minuteries(chargement);
    return QApplication::exec();
}
