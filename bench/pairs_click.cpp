// How long a click on a pairs card holds its handler, and how long the go it
// starts takes to play out, with the real clock and sound (SDL; the dummy
// driver plays in real time). Run from the build tree: the recordings are
// read from quillomath/.
//
//   pairs_click [rounds]
#include "pairs/jig.h"
#include "shell/services.h"
#include "sound/sound.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace qm;

namespace {

// Runs events until `done` holds, or 10 s have passed.
void until(const std::function<bool()>& done)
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
    double go = 0;        // ms until the go has played out
};

Figure click(PicturePairsWindow& w, int card, const std::function<bool()>& played)
{
    QElapsedTimer t;
    t.start();
    w.covers[size_t(card)]->click();
    Figure f;
    f.handler = double(t.nsecsElapsed()) / 1e6;
    until(played);
    f.go = double(t.nsecsElapsed()) / 1e6;
    return f;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    installRealServices();
    services().programDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quillomath"));
    services().sound = sdlSoundBackend();
    std::map<const char*, std::vector<Figure>> figures;
    for (int r = 0; r < rounds; ++r) {
        PicturePairsWindow w;
        w.Form_Load();
        w.show();
        std::map<int, std::vector<int>> at;
        for (int p = 0; p < kPairCards; ++p)
            at[w.board[size_t(p)]].push_back(p);
        std::vector<std::pair<int, int>> pairs;
        for (const auto& [k, places] : at)
            pairs.push_back({places[0], places[1]});
        auto covered = [&](int c) { return !w.covers[size_t(c)]->isHidden(); };
        const int a = pairs[0].first;
        const int b = pairs[0].second;
        const int other = pairs[1].first;
        figures["first card"].push_back(click(w, a, [&] { return !covered(a); }));
        figures["wrong pair"].push_back(click(w, other, [&] {
            return covered(a) && covered(other) && w.exitButton->isEnabled();
        }));
        click(w, a, [&] { return !covered(a); });
        figures["right pair"].push_back(click(w, b, [&] { return w.exitButton->isEnabled(); }));
        w.close();
    }
    std::printf("%-12s %12s %12s\n", "click", "handler ms", "go ms");
    for (const auto& [name, list] : figures) {
        Figure sum;
        for (const Figure& f : list) {
            sum.handler += f.handler;
            sum.go += f.go;
        }
        std::printf("%-12s %12.1f %12.1f\n", name, sum.handler / double(list.size()),
                    sum.go / double(list.size()));
    }
    return 0;
}
