// How long a click on a pairs card holds its handler, and how long the go it
// starts takes to play out, with the real clock and sound (SDL; the dummy
// driver plays in real time). Run from the build tree: the recordings are
// read from quillomath/.
//
//   pairs_click [rounds]
#include "handlertime.h"
#include "pairs/jig.h"

#include <QApplication>
#include <QPushButton>

using namespace qm;
using namespace qm::bench;

namespace {

Figure click(PicturePairsWindow& w, int card, const std::function<bool()>& played)
{
    return timed([&] { w.covers[size_t(card)]->click(); }, played);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    useRealServices();
    std::map<const char*, std::vector<Figure>> figures;
    for (int r = 0; r < rounds; ++r) {
        PicturePairsWindow w;
        w.load();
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
    printFigures("click", "go ms", figures);
    return 0;
}
