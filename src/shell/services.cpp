#include "shell/services.h"

#include "shell/program.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <random>

namespace qm {

namespace {

class RealRng : public Rng {
public:
    RealRng() { randomize(); }
    double next() override { return dist_(gen_); }
    void randomize() override
    {
        // Mix the clock with the generator's own next output, so re-seeding
        // twice in the same clock tick still moves on.
        std::seed_seq seq{quint64(QDateTime::currentMSecsSinceEpoch()), quint64(gen_()),
                          quint64(std::random_device{}())};
        gen_.seed(seq);
    }

private:
    std::mt19937_64 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

class RealClock : public Clock {
public:
    RealClock() { mono_.start(); }
    double timeOfDay() const override
    {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    }
    double monotonic() const override { return mono_.nsecsElapsed() / 1e9; }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void after(int ms, QObject* context, std::function<void()> fn) override
    {
        QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, context, std::move(fn));
    }

private:
    QElapsedTimer mono_;
};

int listings = 0;

QString findNoCase(const QString& dir, const QString& name)
{
    QDir d(dir);
    const QString exact = d.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    ++listings;
    const auto entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return exact;
}

// The recordings are looked up on every tick of a live clock. A name found is
// kept while its file is there; a name not found is looked for again only
// once the folder has changed.
struct RecordingPaths {
    struct Entry {
        QString path;
        QDateTime folderChanged;   // when missing: the folder's time then
        bool found = false;
    };
    QHash<QString, Entry> byName;   // folder + '/' + case-folded name
};

QString findRecording(const QString& dir, const QString& name)
{
    auto& byName = program().seam<RecordingPaths>().byName;
    const QString key = dir + QLatin1Char('/') + name.toCaseFolded();
    auto it = byName.find(key);
    if (it != byName.end()) {
        if (it->found) {
            if (QFileInfo::exists(it->path))
                return it->path;
        } else {
            // A folder's time is coarse: one changed in the last seconds may
            // change again without its time moving.
            const QDateTime changed = QFileInfo(dir).lastModified();
            if (changed == it->folderChanged && changed.secsTo(QDateTime::currentDateTime()) > 2)
                return it->path;
        }
    }
    RecordingPaths::Entry e;
    e.folderChanged = QFileInfo(dir).lastModified();
    e.path = findNoCase(dir, name);
    e.found = QFileInfo::exists(e.path);
    byName.insert(key, e);
    return e.path;
}

}  // namespace

Services& services() { return program().services; }

void showPendingPaint()
{
    // Widgets post their repaints; layouts first, so the paint sees the final
    // geometry. The backing store flushes to the window system as it paints.
    if (QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void installRealServices()
{
    static RealRng rng;
    static RealClock clock;
    Services& s = services();
    s.rng = &rng;
    s.clock = &clock;
    if (s.programDir.isEmpty())
        s.programDir = QCoreApplication::applicationDirPath();
    if (s.dataDir.isEmpty())
        s.dataDir = chooseDataDir(s.programDir);
}

QSize screenSize()
{
    const Services& s = services();
    if (!s.screen.isEmpty())
        return s.screen;
    if (auto* scr = QGuiApplication::primaryScreen())
        return scr->size();
    return {640, 480};
}

QString dataFile(const QString& name) { return findNoCase(services().dataDir, name); }
// The data folder's copy when there is one, otherwise the program folder's,
// so that the choices saved there before it became read-only are kept.
QString dataFileToRead(const QString& name)
{
    const Services& s = services();
    const QString written = dataFile(name);
    if (QFileInfo::exists(written) || s.programDir.isEmpty() || QDir(s.programDir) == QDir(s.dataDir))
        return written;
    const QString saved = programFile(name);
    return QFileInfo::exists(saved) ? saved : written;
}

QString programFile(const QString& name) { return findRecording(services().programDir, name); }

int folderListings() { return listings; }

const QString kInstalledMark = QStringLiteral(QM_INSTALLED_MARK);

QString chooseDataDir(const QString& programDir)
{
    // An installed copy keeps each user's files apart, even where its folder
    // is writable (an install into ~/.local); a portable copy keeps them by
    // the program while it can write there.
    const bool installed = QFileInfo::exists(QDir(programDir).filePath(kInstalledMark));
    QTemporaryFile probe(QDir(programDir).filePath(QStringLiteral(".writeprobe-XXXXXX")));
    if (!installed && probe.open())
        return programDir;
    QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(user);
    return user;
}

}  // namespace qm
