#pragma once
// Writes the progress record on a thread of its own, so an answer never
// waits on the disc: the game hands a note over and plays on. When the
// record cannot be written (locked, read-only, no room) the notes wait in
// memory and are tried again, with the next note and after a while; the
// parents read why in the Progress window, and are told once, at the end of
// a game, never while a question waits for an answer.

#include "shell/answers.h"

#include <QDateTime>
#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

class QThread;

namespace qm {
class ProgressStore;
}

namespace qm {

class Recorder : public QObject, public ProgressSink {
    Q_OBJECT
public:
    // `busyMs`: how long a write waits for a lock held by someone else;
    // `retryMs`: how long waiting notes wait before they are tried again
    // when no new note comes (doubled at each failure, up to a minute).
    explicit Recorder(const QString& path, int busyMs = 1000, int retryMs = 2000, QObject* parent = nullptr);
    ~Recorder() override;   // writes what it can, then stops

    void answer(const AnswerNote& note) override;
    void game(const GameNote& note) override;
    QString trouble() const override;
    void weakFacts(const QString& player, WeakFacts done) override;

    // Returns once everything handed over so far is written, or waits to be
    // tried again.
    void flush();
    // Tries the waiting notes again now.
    void retry();
    // Notes that wait to be written.
    int waiting() const;
    // The seconds each write took on the writing thread (benchmarks).
    std::vector<double> writeSeconds() const;

    // Called on the thread that made the recorder, at most once a run: at
    // the end of a game while its notes could not be written. Unset: a box
    // that neither takes the keyboard nor waits for an answer.
    std::function<void(const QString& why)> cannotKeep;

    // What the parents are told at the end of such a game.
    static QString cannotKeepText(const QString& why);

    // Notes kept in memory at most; later ones are lost.
    static constexpr int kMaxWaiting = 100000;

private:
    using Note = std::variant<AnswerNote, GameNote>;
    void put(Note n);
    void run();
    void tellOnce();   // with m_ held
    struct Ask {
        QString player;
        WeakFacts done;
    };
    void answerAsk(ProgressStore& store, Ask& ask);

    QString path_;
    int busyMs_;
    int retryMs_;
    QThread* thread_;
    mutable std::mutex m_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Note> queue_;
    std::deque<Ask> asks_;   // answered in turn; before waiting notes when those stall
    int gamesWaiting_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    bool retryNow_ = false;
    bool stalled_ = false;
    bool told_ = false;
    int lost_ = 0;
    QString why_;
    QDateTime since_;   // when the first waiting note was given
    std::vector<double> writes_;
};

// The recorder for this run, installed as services().progress, writing to
// "progress.sqlite" in the per-user data folder.
void installProgressRecord();

}  // namespace qm
