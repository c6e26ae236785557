#include "progress/recorder.h"

#include "progress/progress.h"
#include "progress/record.h"
#include "shell/services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

namespace qm {

// Off by default, as every diagnostic.
Q_LOGGING_CATEGORY(lcProgress, "quillomath.progress", QtCriticalMsg)

Recorder::Recorder(const QString& path, int busyMs, QObject* parent)
    : QObject(parent), path_(path), busyMs_(busyMs), thread_(QThread::create([this] { run(); }))
{
    thread_->start(QThread::LowPriority);
}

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

QString Recorder::cannotKeepText()
{
    return QStringLiteral("Progress cannot be kept this time. The games go on as usual.");
}

void Recorder::put(Note n)
{
    {
        std::lock_guard lock(m_);
        if (failed_ || stopping_)
            return;
        queue_.push_back(std::move(n));
    }
    wake_.notify_one();
}

void Recorder::answer(const AnswerNote& note) { put(note); }
void Recorder::game(const GameNote& note) { put(note); }

void Recorder::flush()
{
    std::unique_lock lock(m_);
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool Recorder::failed() const
{
    std::lock_guard lock(m_);
    return failed_;
}

std::vector<double> Recorder::writeSeconds() const
{
    std::lock_guard lock(m_);
    return writes_;
}

void Recorder::failedOnce(const QString& why)
{
    qCWarning(lcProgress) << "progress cannot be kept:" << why;
    {
        std::lock_guard lock(m_);
        failed_ = true;
        queue_.clear();
    }
    QMetaObject::invokeMethod(
        this,
        [this, why] {
            if (cannotKeep) {
                cannotKeep(why);
                return;
            }
            // Not modal: the game goes on under it.
            auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Quillomath"),
                                        cannotKeepText(), QMessageBox::Ok,
                                        QApplication::activeWindow());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setModal(false);
            box->show();
        },
        Qt::QueuedConnection);
}

void Recorder::run()
{
    ProgressStore store;
    bool opened = false;
    for (;;) {
        Note n;
        {
            std::unique_lock lock(m_);
            busy_ = false;
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            n = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
        }
        // Opened with the first note: no file until a child has played.
        if (!opened) {
            QDir().mkpath(QFileInfo(path_).absolutePath());
            if (!store.open(path_, true, busyMs_)) {
                failedOnce(store.error());
                continue;
            }
            opened = true;
        }
        QElapsedTimer t;
        t.start();
        const bool ok = std::visit([&store](const auto& note) { return store.add(note); }, n);
        const double took = t.nsecsElapsed() / 1e9;
        if (!ok) {
            failedOnce(store.error());
            continue;
        }
        std::lock_guard lock(m_);
        writes_.push_back(took);
    }
}

void installProgressRecord()
{
    static Recorder* recorder = new Recorder(progressPath(), 1000, qApp);
    services().progress = recorder;
}

}  // namespace qm
