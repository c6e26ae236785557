#pragma once
// One answer of a scripted history, for the record's and the window's
// tests, and a disc that fills up at a given size.

#include "shell/answers.h"

#include <QStringList>

#include <csignal>
#include <sys/resource.h>

namespace qm::test {

// "7 x 8", "24 / 4", "3 + 4", "9 - 5", "3:15": the operation and operands of the shown text.
inline Asked question(const QString& family, const QString& shown, int variant = 1)
{
    Asked k{family, variant, {}, 0, 0, 0, {}, shown};
    const QStringList w = shown.split(QLatin1Char(' '));
    if (w.size() == 3) {
        k.op = w[1];
        k.a = w[0].toInt();
        k.b = w[2].toInt();
        const int r = k.op == op::plus ? k.a + k.b : k.op == op::minus ? k.a - k.b
                    : k.op == op::times ? k.a * k.b : k.b ? k.a / k.b : 0;
        k.answer = QString::number(r);
    } else if (shown.contains(QLatin1Char(':'))) {
        k.op = op::time;
        k.a = shown.section(QLatin1Char(':'), 0, 0).toInt();
        k.b = shown.section(QLatin1Char(':'), 1, 1).toInt();
        k.answer = shown;
    }
    return k;
}

inline AnswerNote asked(const QString& player, const QString& family, const QString& shown, Outcome o,
                        const QDateTime& when, bool first = true, int variant = 1)
{
    AnswerNote n;
    n.player = player;
    n.when = when;
    n.asked = question(family, shown, variant);
    n.outcome = o;
    n.first = first;
    return n;
}

// While it lives, this process cannot write a file beyond `bytes`: the
// write fails as on a full disc.
struct DiscFullAt {
    rlimit was{};
    explicit DiscFullAt(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &was);
        rlimit now = was;
        now.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~DiscFullAt() { setrlimit(RLIMIT_FSIZE, &was); }
};

}  // namespace qm::test
