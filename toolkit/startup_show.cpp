#include "toolkit/startup_show.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

bool exposee(const QWidget& fenetre) {
    return fenetre.windowHandle() && fenetre.windowHandle()->isExposed();
}

}  // namespace

void affiche_avant_les_minuteries(QWidget& fenetre) {
    fenetre.show();
    const QEventLoop::ProcessEventsFlags sans_minuterie =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    QElapsedTimer attente;
    attente.start();
    // The first expose event paints the window at once.
    while (!exposee(fenetre) && attente.elapsed() < 2000) {
        QCoreApplication::processEvents(sans_minuterie);
        if (!exposee(fenetre)) QThread::usleep(100);
    }
    // Once more, so that what was drawn is sent to the display.
    QCoreApplication::processEvents(sans_minuterie);
}
