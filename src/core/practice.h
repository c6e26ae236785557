#pragma once
// Practice that follows the child: the facts a child keeps missing come back
// in about half of that child's questions until they are learnt. Each fact
// sits in a Leitner box: a miss puts it in box 1, a right first answer moves
// it up one box (once a day), and the third box's right answer on a later day
// takes it out of the mix. A higher box is asked less often and after a
// longer gap. No window, no record: the caller hands in the facts and the
// date and writes down what moved.

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace qm {

// A fact as the progress record keeps it: an operation code ("x", "+",
// "time", ...) and its operands.
struct Fact {
    QString op;
    int a = 0;
    int b = 0;
    int c = 0;
    bool operator==(const Fact&) const = default;
};
size_t qHash(const Fact& f, size_t seed = 0);

// How a parent reads a fact: "7 x 8", "3/4 of 20", "3:15".
QString factText(const QString& op, int a, int b, int c);
inline QString factText(const Fact& f) { return factText(f.op, f.a, f.b, f.c); }

struct FactBox {
    int box = 1;    // 1..3 in the mix, kLearnt once learnt
    QDate day;      // the day it last moved up; none since a miss
};

// A fact the record lists to practise, with its box.
struct WeakFact {
    Fact fact;
    QString answer;  // as a cell shows it
    FactBox box;
};

// What a game did to a fact's box.
struct BoxMove {
    Fact fact;
    int from = 1;
    int to = 1;
};
// "7 x 8: right first time 3 days running, learnt!"
QString moveText(const BoxMove& m);

class Practice {
public:
    static constexpr int kLearnt = 4;
    static constexpr int kMix = 10;          // facts practised at a time
    static constexpr double kShare = 0.5;    // of the child's questions
    static constexpr int kMostOwed = 2;      // turns for practice kept when no fact could take them

    // The rule for one fact: a right first answer moves it up one box, at
    // most once a day, so learning takes three separate days; anything else
    // (wrong, out of time, passed) sends it back to box 1.
    static FactBox moved(FactBox b, bool rightFirstTime, const QDate& today);
    // Questions of the child's own that pass before a fact in `box` may be
    // asked again: longer the higher its box.
    static int gap(int box);

    // Nothing to practise: every question is drawn as usual.
    Practice() = default;
    // `weak` in the record's order (the most missed first); learnt facts are
    // left out and at most kMix kept.
    Practice(const QList<WeakFact>& weak, const QDate& today);

    bool active() const { return !mix_.isEmpty(); }
    const QList<WeakFact>& mix() const { return mix_; }
    // Leaves out the facts a game may not ask at all (another operation,
    // out of its range), so that a game that can practise nothing draws as
    // if there were nothing to practise.
    void keepOnly(const std::function<bool(const Fact&)>& askable);
    // The fact of this child's question before, none before the first.
    const std::optional<Fact>& lastAsked() const { return last_; }

    // Called for each question of this child: whether it practises a fact,
    // and which. `draw` gives uniform numbers in [0, 1) and is called only
    // while there is a fact to practise. A fact is chosen only when `fits`
    // says the question may be it (its range, its place on the grid, the
    // operand memory), never the fact asked `last`, and only once its gap
    // has passed; lower boxes are chosen more often. A question meant for
    // practice that no fact may take passes the turn on to the next ones.
    std::optional<WeakFact> choose(const std::function<double()>& draw, const std::optional<Fact>& last,
                                   const std::function<bool(const Fact&)>& fits = {});
    // The question the child was asked, practised or not, for the gaps.
    void asked(const Fact& fact);
    // The first answer to a question of `fact` was judged. The fact's box
    // moves when it is in the mix; the move is returned when the box changed.
    std::optional<BoxMove> judged(const Fact& fact, bool rightFirstTime);
    // Every fact whose box this game changed, first to last.
    QList<BoxMove> moves() const;

private:
    QList<WeakFact> mix_;
    QDate today_;
    int questions_ = 0;
    int owed_ = 0;
    std::optional<Fact> last_;
    QHash<Fact, int> askedAt_;
    QList<BoxMove> moves_;
};

}  // namespace qm
