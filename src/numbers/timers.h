#pragma once
// The answer timer's rules and the main window's five timers. A GameTimer is a
// real QTimer (named Timer1..Timer5 for tests and screen readers) plus the
// state the rules read: whether it runs and its interval. Tests freeze the
// real timers and call the tick slots themselves.

#include <QObject>

class QTimer;

namespace qm {

// The answer timer's first interval in ms for a person or the computer.
int startInterval(int speed, bool computer);
// The next interval: x 0.7 on the computer's turn, x 0.9 otherwise, rounded to
// the nearest millisecond with a half going to the even neighbour.
int shrinkInterval(int ms, bool computer);
// Ticks the answerer has: the computer 5, a person 10.
int allowedTicks(bool computer);
// "40 %" and the bar's width in twips (design size) after `ticks` ticks.
QString percentText(int ticks, bool computer);
int barTwips(int ticks, bool computer);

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
