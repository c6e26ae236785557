/*
 * Runs the progress record's writes on a thread of its own. put() queues answer and game notes
 * under m_; run() takes the head note, writes it to a ProgressStore that lives only on that
 * thread, and pops it only once the write succeeds. A failed write marks the recorder stalled and
 * keeps the note at the head, to be tried again after a doubling wait or at once when a new note
 * or retry() sets retryNow_. Requests for weak facts queue in asks_ and are answered between
 * writes. Their results and the one-time notice reach the recorder's own thread as queued calls.
 */
#include "progress/recorder.h"

#include "progress/progress.h"
#include "progress/record.h"
#include "shell/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QThread>

#include <chrono>

namespace qm {

// Off by default, as every diagnostic.
Q_LOGGING_CATEGORY(lcProgress, "quillomath.progress", QtCriticalMsg)

namespace {

// Upper bound of the retry wait: from the default 2000 ms it doubles on each failure to 4000,
// 8000, 16000, 32000, then stays at 60000.
constexpr int kLongestRetryMs = 60000;

// Why a record cannot be written, in a parent's words, with where it is.
QString whyText(const ProgressStore& s)
{
    // Reads the store's current state, so it is called right after the failed write, on the
    // writing thread that owns the store.
    const QString where = QDir::toNativeSeparators(s.path());
    switch (s.state()) {
    case RecordState::ReadOnly: return QStringLiteral("The progress record %1 is read-only.").arg(where);
    case RecordState::Newer:
        return QStringLiteral("The progress record %1 was made by a newer version of Quillomath.").arg(where);
    case RecordState::Locked:
        return QStringLiteral("Another program is using the progress record %1.").arg(where);
    // Any other state falls back to the store's own error text.
    default:
        return QStringLiteral("The progress record %1 cannot be written: %2").arg(where, s.error());
    }
}

}  // namespace

// The thread starts at once, at low priority, and runs run() until the destructor sets stopping_.
Recorder::Recorder(const QString& path, int busyMs, int retryMs, QObject* parent)
    : QObject(parent), path_(path), busyMs_(busyMs), retryMs_(retryMs), thread_(QThread::create([this] { run(); }))
{
    thread_->start(QThread::LowPriority);
}

// Sets stopping_ under the lock so run() cannot miss it between its check and its wait. A writer
// that is not stalled then writes all that remains. A stalled one tries the head note once more
// and drops the queue if that fails, so the join always returns.
Recorder::~Recorder()
{
    {
        std::lock_guard lock(m_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_->wait();
    delete thread_;
}

QString Recorder::cannotKeepText(const QString& why)
{
    return QStringLiteral("The answers of this game could not be written to the progress record yet.\n\n%1\n\n"
                          "They are kept, and written as soon as the record can be. Options, Progress... "
                          "says more.")
        .arg(why);
}

void Recorder::put(Note n)
{
    {
        std::lock_guard lock(m_);
        if (stopping_)
            return;
        // At kMaxWaiting (100000) queued notes a new one is dropped and only counted in lost_, so
        // memory stays bounded while the record stays stalled.
        if (queue_.size() >= size_t(kMaxWaiting)) {
            ++lost_;
            return;
        }
        // since_ marks when the queue last went from empty to non-empty, which trouble() reports.
        if (queue_.empty())
            since_ = QDateTime::currentDateTime();
        // A game note arriving while stalled means a game ended with its notes unwritten, which
        // triggers the one-time notice.
        if (std::holds_alternative<GameNote>(n)) {
            ++gamesWaiting_;
            if (stalled_)
                tellOnce();
        }
        queue_.push_back(std::move(n));
        // A stalled writer otherwise sleeps until its timer; this makes it try the head note again
        // as this one arrives.
        retryNow_ = true;
    }
    wake_.notify_one();
}

void Recorder::weakFacts(const QString& player, WeakFacts done)
{
    {
        std::lock_guard lock(m_);
        // Once stopping, the request is dropped and done is never called.
        if (stopping_)
            return;
        asks_.push_back({player, std::move(done)});
    }
    wake_.notify_one();
}

void Recorder::answer(const AnswerNote& note) { put(note); }
void Recorder::game(const GameNote& note) { put(note); }

// Wakes a stalled writer before its timer; with an empty queue run() just loops back to sleep.
void Recorder::retry()
{
    {
        std::lock_guard lock(m_);
        retryNow_ = true;
    }
    wake_.notify_one();
}

void Recorder::flush()
{
    std::unique_lock lock(m_);
    // idle_ is notified only at the top of run()'s loop. Accepting a stalled queue keeps flush
    // from waiting out a failing record.
    idle_.wait(lock, [this] { return !busy_ && !retryNow_ && asks_.empty() && (queue_.empty() || stalled_); });
}

int Recorder::waiting() const
{
    std::lock_guard lock(m_);
    return int(queue_.size());
}

QString Recorder::trouble() const
{
    std::lock_guard lock(m_);
    // Empty when nothing is stalled and nothing was lost. trimmed() drops the leading space when
    // only the lost count is present.
    if (!stalled_ && lost_ == 0)
        return {};
    QString t;
    if (stalled_)
        t = QStringLiteral("%1 The answers given since %2 (%3) wait to be written, and are written as soon "
                           "as the record can be.")
                .arg(why_, since_.toString(QStringLiteral("d MMM HH:mm")))
                .arg(queue_.size());
    if (lost_ > 0)
        t += QStringLiteral(" %1 answers could not be kept.").arg(lost_);
    return t.trimmed();
}

std::vector<double> Recorder::writeSeconds() const
{
    std::lock_guard lock(m_);
    return writes_;
}

void Recorder::tellOnce()
{
    // Runs with m_ held. told_ is never reset, so parents are told at most once per recorder, even
    // if the record recovers and stalls again.
    if (told_)
        return;
    told_ = true;
    // Copied because the writer may overwrite why_ before the queued call runs on the recorder's
    // thread.
    const QString why = why_;
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            // A set cannotKeep replaces the default box.
            if (cannotKeep) {
                cannotKeep(why);
                return;
            }
            // Neither modal nor active: a child typing an answer types it into the game.
            auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quillomath"),
                                        cannotKeepText(why), QMessageBox::Ok);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setAttribute(Qt::WA_ShowWithoutActivating);
            box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
            box->setModal(false);
            box->show();
        },
        Qt::QueuedConnection);
}

void Recorder::answerAsk(ProgressStore& store, Ask& ask)
{
    // Read without making a file: no record yet is no weak fact.
    QList<WeakFact> weak;
    // Runs on the writing thread without m_. A store that is not open and fails to open leaves the
    // list empty, and done still gets called.
    if (store.isOpen() || store.open(path_, false, busyMs_))
        weak = store.weakFacts(ask.player);
    QMetaObject::invokeMethod(
        this, [done = std::move(ask.done), weak] { done(weak); }, Qt::QueuedConnection);
}

void Recorder::run()
{
    ProgressStore store;
    // The stall retry wait: reset to retryMs_ after each success and doubled after each failure.
    int wait = retryMs_;
    for (;;) {
        Note n;
        {
            std::unique_lock lock(m_);
            busy_ = false;
            idle_.notify_all();
            // While stalled a longer queue alone does not wake the writer; only a retry, a
            // question, stopping or the timeout do.
            if (stalled_)
                wake_.wait_for(lock, std::chrono::milliseconds(wait),
                               [this] { return stopping_ || retryNow_ || !asks_.empty(); });
            else
                wake_.wait(lock, [this] { return stopping_ || retryNow_ || !queue_.empty() || !asks_.empty(); });
            // A question is answered once the notes before it are written,
            // or at once while they wait.
            if (!asks_.empty() && (queue_.empty() || stalled_)) {
                Ask ask = std::move(asks_.front());
                asks_.pop_front();
                busy_ = true;
                lock.unlock();
                answerAsk(store, ask);
                lock.lock();
                continue;
            }
            // Cleared before the write, so a retry requested during it causes another pass.
            retryNow_ = false;
            if (queue_.empty()) {
                if (stopping_)
                    return;
                continue;
            }
            // Copied so the write runs without m_. The note stays at the head until written, so a
            // failure retries the same note first and order is kept.
            n = queue_.front();
            busy_ = true;
        }
        // Opened with the first note: no file until a child has played.
        QElapsedTimer t;
        t.start();
        // Reuses the store while writable, else opens it for writing, waiting up to busyMs_ for
        // another holder's lock; a failed open or add makes ok false.
        const bool ok = (store.writable() || store.open(path_, true, busyMs_)) &&
                        std::visit([&store](const auto& note) { return store.add(note); }, n);
        // Nanoseconds to seconds: 3500000 ns gives 0.0035.
        const double took = t.nsecsElapsed() / 1e9;
        std::lock_guard lock(m_);
        if (ok) {
            // queue_.front() is still the note just written, since put only appends.
            if (std::holds_alternative<GameNote>(queue_.front()))
                --gamesWaiting_;
            queue_.pop_front();
            stalled_ = false;
            wait = retryMs_;
            writes_.push_back(took);
            continue;
        }
        why_ = whyText(store);
        qCWarning(lcProgress) << "progress waits to be written:" << why_;
        stalled_ = true;
        // From 2000: 4000 after the first failure, then 8000, 16000, 32000, and 60000 from the
        // fifth on.
        wait = qMin(wait * 2, kLongestRetryMs);
        // Parents are told only when a game's note is among the stuck ones, never for answers
        // alone.
        if (gamesWaiting_ > 0)
            tellOnce();
        // When stopping, one failed attempt is final: the queue is dropped and the next pass
        // returns.
        if (stopping_) {
            qCWarning(lcProgress) << queue_.size() << "answers not written";
            queue_.clear();
        }
    }
}

void installProgressRecord()
{
    // Static, so a second call installs the same recorder. With qApp as parent it is deleted with
    // the application, and its destructor joins the writing thread.
    static Recorder* recorder = new Recorder(progressPath(), 1000, 2000, qApp);
    services().progress = recorder;
}

}  // namespace qm
