#pragma once
// Timer: an interval in milliseconds, enabled or disabled; each tick runs
// sur_tic when the event loop runs.

#include <functional>

#include <QObject>
#include <QTimer>

class minuterie : public QObject {
public:
    minuterie(QObject* parent, int intervalle_ms, bool active);

    void definit_active(bool active);
    bool active() const { return minuteur_.isActive(); }
    int intervalle() const { return minuteur_.interval(); }

    std::function<void()> sur_tic;

private:
    QTimer minuteur_;
};
