#pragma once
// What the benchmarks of a click's handler share: the program's real clock
// and sound with the recordings of the build tree, running events until
// something holds, and the table of figures.

#include "shell/services.h"
#include "sound/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace qm::bench {

// The real services; the recordings are read from the build tree's quillomath/.
inline void useRealServices()
{
    installRealServices();
    services().programDir =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quillomath"));
    services().sound = sdlSoundBackend();
}

// Runs events until `done` holds, or 10 s have passed.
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

struct Figure {
    double handler = 0;   // ms in the click's handler
    double played = 0;    // ms until what it started has played out
};

// Times `act` (the click) and then what it starts, until `played` holds.
inline Figure timed(const std::function<void()>& act, const std::function<bool()>& played)
{
    QElapsedTimer t;
    t.start();
    act();
    Figure f;
    f.handler = double(t.nsecsElapsed()) / 1e6;
    until(played);
    f.played = double(t.nsecsElapsed()) / 1e6;
    return f;
}

// The mean of each row.
inline void printFigures(const char* what, const char* played,
                         const std::map<const char*, std::vector<Figure>>& figures)
{
    std::printf("%-12s %12s %12s\n", what, "handler ms", played);
    for (const auto& [name, list] : figures) {
        Figure sum;
        for (const Figure& f : list) {
            sum.handler += f.handler;
            sum.played += f.played;
        }
        std::printf("%-12s %12.1f %12.1f\n", name, sum.handler / double(list.size()),
                    sum.played / double(list.size()));
    }
}

}  // namespace qm::bench
