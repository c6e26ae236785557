// The progress record's costs: each answer on the game's thread and its
// write on the recorder's, the file's size after 10,000 answers, and the
// Progress window's opening over 10,000, 100,000 and 1,000,000 answers and
// the file's size after Clear.
//
//   progress_record [MOST]          the figures (up to MOST answers in the window's)
//   progress_record --fill DB N     DB with N answers of three children
//   progress_record --show DB TAB   the window on DB, tab TAB, for screenshots
//   progress_record --pdf DB FILE   DB's first child saved as a PDF
#include "progress/progress.h"
#include "progress/record.h"
#include "progress/recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qm;

namespace {

// Realistic answers: three children, a year of play, times tables, sums,
// differences, division and the clock, two in three right.
AnswerNote answerNumber(int i, QRandomGenerator& r)
{
    static const char* const kids[] = {"Anna", "Ben", "Cleo"};
    AnswerNote n;
    n.player = QString::fromLatin1(kids[i % 3]);
    n.when = QDateTime(QDate(2026, 1, 5), QTime(16, 0)).addSecs(qint64(i) * 300);
    const int kind = r.bounded(5);
    const int a = r.bounded(1, 13), b = r.bounded(1, 13);
    Asked& k = n.asked;
    switch (kind) {
    case 0:
        k = {family::arithmetic, 3, op::times, a, b, 0, QString::number(a * b), {}};
        break;
    case 1:
        k = {family::arithmetic, 4, op::divide, a * b, b, 0, QString::number(a), {}};
        break;
    case 2:
        k = {family::arithmetic, 1, op::plus, a + 8, b + 8, 0, QString::number(a + b + 16), {}};
        break;
    case 3:
        k = {family::counting, 3, op::minus, qMax(a, b), qMin(a, b), 0, QString::number(qMax(a, b) - qMin(a, b)), {}};
        break;
    default:
        k = {family::clock, r.bounded(1, 4), op::time, a, 5 * r.bounded(12), 0, {}, {}};
        k.answer = QStringLiteral("%1:%2").arg(a).arg(k.b, 2, 10, QLatin1Char('0'));
    }
    k.shown = factText(k.op, k.a, k.b, k.c);
    const int o = r.bounded(12);
    n.outcome = o < 8 ? Outcome::Right : o < 10 ? Outcome::Wrong : o < 11 ? Outcome::TimeOut : Outcome::Pass;
    n.chosen = n.outcome == Outcome::Right ? k.answer : n.outcome == Outcome::Wrong ? QStringLiteral("7") : QString();
    n.seconds = r.bounded(20.0);
    return n;
}

void fill(const QString& path, int answers)
{
    QRandomGenerator r(20);
    ProgressStore s;
    s.open(path);
    QList<AnswerNote> batch;
    for (int i = 0; i < answers; ++i) {
        batch << answerNumber(i, r);
        if (batch.size() == 5000) {
            s.addMany(batch);
            batch.clear();
        }
    }
    s.addMany(batch);
    for (int i = 0; i < answers / 20; ++i)
        s.add(GameNote{QStringLiteral("Anna"), QDateTime(QDate(2026, 1, 5), QTime(16, 0)).addSecs(qint64(i) * 6000),
                       i % 2 ? family::arithmetic : family::clock, 1, i % 3 == 0, i % 40});
}

struct Spread {
    double median, worst;
};
Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--fill") {
        fill(QString::fromLocal8Bit(argv[2]), atoi(argv[3]));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--pdf") {
        progress w(QString::fromLocal8Bit(argv[2]));
        QString why;
        if (!w.saveAsPdf(QString::fromLocal8Bit(argv[3]), &why))
            std::printf("%s\n", qPrintable(why));
        return 0;
    }
    if (argc == 4 && QByteArray(argv[1]) == "--show") {
        progress w(QString::fromLocal8Bit(argv[2]));
        w.tabs->setCurrentIndex(atoi(argv[3]));
        w.show();
        QTimer::singleShot(6000, &app, &QApplication::quit);
        return app.exec();
    }
    QTemporaryDir dir;

    // 10,000 answers, each written while the game would wait for the child.
    const QString path = dir.filePath(QStringLiteral("progress.sqlite"));
    std::vector<double> onUi;
    std::vector<double> writes;
    {
        Recorder rec(path, 1000);
        QRandomGenerator r(7);
        QElapsedTimer t;
        for (int i = 0; i < 10000; ++i) {
            const AnswerNote n = answerNumber(i, r);
            t.start();
            rec.answer(n);
            onUi.push_back(t.nsecsElapsed() / 1e3);
            rec.flush();
        }
        for (double s : rec.writeSeconds())
            writes.push_back(s * 1e6);
    }
    const Spread ui = spread(onUi), w = spread(writes);
    std::printf("answers recorded: 10000\n");
    std::printf("game's thread per answer: median %.1f us, worst %.1f us\n", ui.median, ui.worst);
    std::printf("write per answer (own thread, one transaction): median %.1f us, worst %.1f us\n", w.median,
                w.worst);
    std::printf("progress.sqlite after 10000 answers: %lld bytes\n", QFileInfo(path).size());

    // The window over 10,000, 100,000 and 1,000,000 answers: opened and
    // shown, another child chosen; then Clear.
    for (int count : {10000, 100000, 1000000}) {
        if (argc == 2 && count > atoi(argv[1]))
            break;
        const QString db = dir.filePath(QStringLiteral("r%1.sqlite").arg(count));
        QElapsedTimer filling;
        filling.start();
        fill(db, count);
        const double filled = filling.nsecsElapsed() / 1e9;
        const qint64 size = QFileInfo(db).size();
        std::vector<double> opens, changes;
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            progress win(db);
            win.show();
            QApplication::processEvents();
            opens.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            win.names->setCurrentIndex((win.names->currentIndex() + 1) % win.names->count());
            QApplication::processEvents();
            changes.push_back(t.nsecsElapsed() / 1e6);
        }
        ProgressStore s;
        s.open(db);
        s.clear();
        const Spread o = spread(opens), c = spread(changes);
        std::printf("%d answers (filled in %.1f s): file %lld bytes; window open median %.0f ms, worst %.0f ms; "
                    "change of child median %.0f ms; after Clear %lld bytes\n",
                    count, filled, size, o.median, o.worst, c.median, QFileInfo(db).size());
        std::fflush(stdout);
    }
    return 0;
}
