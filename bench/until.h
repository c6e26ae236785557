#pragma once
// Runs the event loop until `done` holds, or 10 s have passed: the benches
// time what a click starts without holding the thread themselves.

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

inline void until(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
}
