// How long a right answer in the Numbers Game holds its click handler, and
// how long the turn it starts takes to play out (the next question asked and
// answerable), with the real clock and sound (SDL; the dummy driver plays in
// real time). Addition, two players, sound on. Run from the build tree: the
// recordings are read from quillomath/.
//
//   numbers_click [answers]
#include "numbers/numberswindow.h"
#include "numbers/widgets.h"
#include "questions/engine.h"
#include "shell/buttons.h"
#include "shell/services.h"
#include "shell/state.h"
#include "sound/sound.h"
#include "handlertime.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

using namespace qm;

namespace {

using Window = NumbersWindow;

// The answering grid's covered cell that holds the answer; -1 when none does.
int rightCell(Window& w)
{
    const int g = w.game->turn();
    for (int i = 0; i < kCells; ++i) {
        const Cell& c = w.game->board.cell(g, i);
        if (c.covered && cellmatches(c))
            return i;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int answers = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 5;
    bench::useRealServices();
    State& s = state();
    s.gamtype = 2;
    s.optype = 1;
    s.rngmax = 10;
    familyBar(s, 2)->value = 10;
    s.players = 2;
    s.speed = 2;
    s.name1 = QStringLiteral("Anna");
    s.name2 = QStringLiteral("Ben");
    setlimits();

    Window w;
    w.show();
    emit w.beginButton->clicked();
    bench::until([&] { return w.game->answering(); });

    double handler = 0, turn = 0;
    int n = 0;
    for (; n < answers; ++n) {
        const int grid = w.game->turn();
        const int i = rightCell(w);
        if (i < 0)
            break;
        CellLabel* cell = (grid ? w.player2Cells : w.player1Cells)[size_t(i)];
        QElapsedTimer t;
        t.start();
        emit cell->mouseDown(false);
        handler += double(t.nsecsElapsed()) / 1e6;
        // The next question is asked of the other player and may be answered.
        bench::until([&] { return w.game->turn() != grid && w.game->answering(); });
        turn += double(t.nsecsElapsed()) / 1e6;
    }
    if (n == 0)
        return 1;
    std::printf("%-14s %12s %12s\n", "answer", "handler ms", "turn ms");
    std::printf("%-14s %12.1f %12.1f   (%d answers)\n", "right", handler / n, turn / n, n);
    return 0;
}
