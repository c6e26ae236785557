// The progress record's costs: each answer on the game's thread and its
// write on the recorder's, the file's size after 10,000 answers, and the
// Progress window's opening over 100,000 answers.
//
//   progress_record                 the figures
//   progress_record --fill DB N     DB with N answers of three children
//   progress_record --show DB TAB   the window on DB, tab TAB, for screenshots
#include "progress/progress.h"
#include "progress/record.h"
#include "progress/recorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace qm;

namespace {

// Realistic answers: three children, a year of play, times tables, sums,
// differences, fractions and the clock, two in three right.
AnswerNote answerNumber(int i, QRandomGenerator& r)
{
    static const char* const kids[] = {"Anna", "Ben", "Cleo"};
    AnswerNote n;
    n.player = QString::fromLatin1(kids[i % 3]);
    n.when = QDateTime(QDate(2026, 1, 5), QTime(16, 0)).addSecs(qint64(i) * 300);
    const int kind = r.bounded(5);
    const int a = r.bounded(1, 13), b = r.bounded(1, 13);
    switch (kind) {
    case 0:
    case 1:
        n.family = QStringLiteral("Arithmetic");
        n.variant = QStringLiteral("multiplication");
        n.question = QStringLiteral("%1 x %2").arg(a).arg(b);
        n.answer = QString::number(a * b);
        break;
    case 2:
        n.family = QStringLiteral("Arithmetic");
        n.variant = QStringLiteral("addition");
        n.question = QStringLiteral("%1 + %2").arg(a).arg(b);
        n.answer = QString::number(a + b);
        break;
    case 3:
        n.family = QStringLiteral("Counting");
        n.variant = QStringLiteral("subtraction");
        n.question = QStringLiteral("%1 - %2").arg(qMax(a, b)).arg(qMin(a, b));
        n.answer = QString::number(qMax(a, b) - qMin(a, b));
        break;
    default:
        n.family = QStringLiteral("Clock");
        n.variant = QStringLiteral("level %1").arg(r.bounded(1, 4));
        n.question = QStringLiteral("%1:%2").arg(a).arg(5 * r.bounded(12), 2, 10, QLatin1Char('0'));
        n.answer = n.question;
    }
    const int o = r.bounded(12);
    n.outcome = o < 8 ? Outcome::Right : o < 10 ? Outcome::Wrong : o < 11 ? Outcome::TimeOut : Outcome::Pass;
    n.chosen = n.outcome == Outcome::Right ? n.answer : n.outcome == Outcome::Wrong ? QStringLiteral("7") : QString();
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
                       i % 2 ? QStringLiteral("Arithmetic") : QStringLiteral("Clock"), QStringLiteral("v"), i % 3 == 0});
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

    // The window over 100,000 answers.
    const QString big = dir.filePath(QStringLiteral("big.sqlite"));
    fill(big, 100000);
    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        {
            progress win(big);
            win.show();
            QApplication::processEvents();
            opens.push_back(t.nsecsElapsed() / 1e6);
        }
        QApplication::processEvents();
    }
    // Of which the record's queries for the first child.
    std::vector<double> queries;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        ProgressStore s;
        s.open(big, false);
        const QString who = s.players().value(0);
        s.weeks(who);
        for (QChar op : {QLatin1Char('x'), QLatin1Char('+'), QLatin1Char('-')})
            s.map(who, op);
        s.toPractise(who);
        s.clockLevels(who);
        queries.push_back(t.nsecsElapsed() / 1e6);
    }
    const Spread qy = spread(queries);
    const Spread o = spread(opens);
    std::printf("Progress window open and shown, 100000 answers (%lld bytes): median %.0f ms, worst %.0f ms\n",
                QFileInfo(big).size(), o.median, o.worst);
    std::printf("of which the record's queries: median %.0f ms, worst %.0f ms\n", qy.median, qy.worst);
    return 0;
}
