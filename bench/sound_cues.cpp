// Plays recordings through the program's own sound backend, one after the
// other at set moments, for bench/pulse_sound.py to record from a sound
// server.
//
//   sound_cues FOLDER CUE...    where a CUE is NAME:GAP_MS[:async]
//
// Each cue plays FOLDER/NAME.wav as playwav does (waiting until it ends), or
// without waiting with ":async" (as the clock's ticks play), then the program
// rests GAP_MS milliseconds with its event loop running. "quiet:GAP_MS"
// plays nothing. Prints one line per cue: its name, the moment it was handed
// over (ms since start) and the process's CPU time then (s), and at the end
// the CPU time again.
#include "sound/sdlbackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: sound_cues FOLDER NAME:GAP_MS[:async]...\n");
        return 2;
    }
    const QString folder = args.first();
    const QStringList cues = args.mid(1);
    qm::SdlSound sound;
    QElapsedTimer clock;
    clock.start();
    int next = 0;
    std::function<void()> step = [&] {
        if (next == cues.size()) {
            std::printf("cpu %.6f over %.3f\n", cpuSeconds(), double(clock.nsecsElapsed()) / 1e9);
            std::fflush(stdout);
            app.quit();
            return;
        }
        const QStringList parts = cues[next++].split(QLatin1Char(':'));
        const QString name = parts.value(0);
        const int gap = parts.value(1).toInt();
        std::printf("%s %.3f %.6f\n", qPrintable(name), double(clock.nsecsElapsed()) / 1e6,
                    cpuSeconds());
        std::fflush(stdout);
        if (name != QLatin1String("quiet")) {
            sound.play(folder + QLatin1Char('/') + name + QStringLiteral(".wav"),
                       parts.value(2) != QLatin1String("async"));
        }
        QTimer::singleShot(gap, step);
    };
    QTimer::singleShot(0, step);
    return app.exec();
}
