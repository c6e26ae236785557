// How long a press of the clock game's buttons holds its handler, and how
// long what it starts takes to play out, with the real clock and sound (SDL;
// the dummy driver plays in real time). Run from the build tree: the
// recordings are read from quillomath/.
//
//   clock_click [rounds]
#include "handlertime.h"
#include "clock/clockwindow.h"
#include "clock/face.h"
#include "dialogs/selector.h"
#include "shell/buttons.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

using namespace qm;
using namespace qm::bench;

namespace {

void mouse(QWidget* w, QEvent::Type type)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses and releases `b`; the release is timed.
Figure press(PaintedButton* b, const std::function<bool()>& played)
{
    mouse(b, QEvent::MouseButtonPress);
    return timed([b] { mouse(b, QEvent::MouseButtonRelease); }, played);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    useRealServices();
    std::map<const char*, std::vector<Figure>> figures;
    for (int r = 0; r < rounds; ++r) {
        ClockWindow w;
        w.load();
        w.show();
        // Ready for an answer: OK takes presses and "Click Me" shows.
        auto answering = [&] {
            return w.runner.idle() && w.okButton->isEnabled() && w.clickMe->isVisible()
                && w.exitButton->isEnabled();
        };
        auto faceShows = [&](bool target) {
            for (int i = 0; i < 100 && (w.model.clockflag == kFaceTarget) != target; ++i) {
                mouse(w.face, QEvent::MouseButtonPress);
                until(answering);
            }
        };
        mouse(w.gameSelector, QEvent::MouseButtonPress);
        mouse(w.gameSelector, QEvent::MouseButtonRelease);
        figures["Begin"].push_back(press(w.beginButton, answering));
        for (int q = 0; q < 2; ++q) {
            faceShows(true);
            figures["right OK"].push_back(press(w.okButton, answering));
        }
        faceShows(false);
        // A second apart: a wrong try in the same second is not counted.
        QElapsedTimer gap;
        gap.start();
        until([&] { return gap.elapsed() > 1100; });
        figures["wrong OK"].push_back(press(w.okButton, answering));
        w.close();
    }
    printFigures("press", "played ms", figures);
    return 0;
}
