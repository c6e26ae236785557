#pragma once
// A window timer the games' rules can read: a real QTimer (named Timer1,
// Timer2, ... for tests and screen readers) plus whether it runs and its
// interval. Tests freeze the real timers and call the tick slots themselves.

#include <QObject>
#include <QString>

class QTimer;

namespace qm {

class GameTimer : public QObject {
    Q_OBJECT
public:
    GameTimer(const QString& name, int interval, QObject* parent);
    void start();
    void stop();
    bool running() const { return running_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    QTimer* timer() const { return timer_; }

    // False: the real timers never start (tests tick by hand).
    static void setLive(bool live);

signals:
    void timeout();

private:
    QTimer* timer_;
    bool running_ = false;
    int interval_;
};

}  // namespace qm
