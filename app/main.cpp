// Tarvel: the loading window, which opens the game window, and Qt's own texts
// in the desktop's language.
#include <QApplication>

#include "app/application_identity.h"
#include "toolkit/startup_show.h"
#include "toolkit/translations.h"
#include "loading_window/chargement.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    identifie_application();
    Chargement chargement;
    affiche_avant_les_minuteries(chargement);
    // Needed first by the game window's questions: after the loading window
    // shows, not before.
    const auto traductions = installe_traductions_qt();
    return QApplication::exec();
}
