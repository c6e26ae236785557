#pragma once
// Writes the progress record on a thread of its own, so an answer never
// waits on the disc: the game hands a note over and plays on. When the
// record cannot be kept (damaged, locked, read-only, no room) the parents
// are told once and nothing more is written this run.

#include "shell/answers.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

class QThread;

namespace qm {

class Recorder : public QObject, public ProgressSink {
    Q_OBJECT
public:
    // `busyMs`: how long a write waits for a lock held by someone else.
    explicit Recorder(const QString& path, int busyMs = 1000, QObject* parent = nullptr);
    ~Recorder() override;   // writes what is queued, then stops

    void answer(const AnswerNote& note) override;
    void game(const GameNote& note) override;

    // Returns once everything handed over so far is written or dropped.
    void flush();
    bool failed() const;
    // The seconds each write took on the writing thread (benchmarks).
    std::vector<double> writeSeconds() const;

    // Called once, on the thread that made the recorder, when the record
    // cannot be kept. Unset: the standard message.
    std::function<void(const QString& why)> cannotKeep;

    // What the parents are told.
    static QString cannotKeepText();

private:
    using Note = std::variant<AnswerNote, GameNote>;
    void put(Note n);
    void run();
    void failedOnce(const QString& why);

    QString path_;
    int busyMs_;
    QThread* thread_;
    mutable std::mutex m_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Note> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    bool failed_ = false;
    std::vector<double> writes_;
};

// The recorder for this run, installed as services().progress, writing to
// "progress.sqlite" in the per-user data folder.
void installProgressRecord();

}  // namespace qm
