/*
 * Wraps a QTimer whose ticks call sur_tic when one is set.
 */
#include "toolkit/timer.h"

minuterie::minuterie(QObject* parent, int intervalle_ms, bool active) : QObject(parent) {
    minuteur_.setInterval(intervalle_ms);
    QObject::connect(&minuteur_, &QTimer::timeout, this, [this] {
        // With no handler set, a tick does nothing.
        if (sur_tic) sur_tic();
    });
    definit_active(active);
}

void minuterie::definit_active(bool active) {
    if (active) {
        // On a running timer this starts its interval again from now.
        minuteur_.start();
    } else {
        minuteur_.stop();
    }
}
