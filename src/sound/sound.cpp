/*
 * Turns named cues into recordings played through the sound service, or into nothing when no
 * service is set. Most cues check `soundoff` first, while playwav, playasync, playwavThen and
 * saynumber play regardless. A waiting play shows pending painting before the backend call. waveMs
 * reads a wave file's length from its header by walking the RIFF chunks up to the data chunk.
 */
#include "sound/sound.h"

#include "shell/optfile.h"
#include "shell/program.h"
#include "shell/services.h"
#include "shell/state.h"

#include <QFile>
#include <QLoggingCategory>
#include <QtEndian>
#include <QTimer>

namespace qm {

namespace {

// One line per recording started, naming it; on with
// QT_LOGGING_RULES="quillomath.sound.debug=true".
Q_LOGGING_CATEGORY(lcSound, "quillomath.sound", QtInfoMsg)

CueHooks& hooks() { return program().seam<CueHooks>(); }

void logPlay(const QString& base)
{
    qCDebug(lcSound).nospace().noquote() << "play \"" << base << '"';
}

// The name is logged even when no sound service exists, so the debug log lists every play that was
// asked for.
void playFile(const QString& base, const QString& extension, bool wait)
{
    logPlay(base);
    if (wait)
        showPendingPaint();
    if (SoundBackend* backend = services().sound)
        backend->play(programFile(base + extension), wait);
}

void say(const char* name) { playwav(QString::fromLatin1(name)); }

// Most cues stay quiet while sound is off.
void cue(const char* name)
{
    if (!state().soundoff)
        say(name);
}

void showFace(bool happy)
{
    if (hooks().showFace)
        hooks().showFace(happy);
}

}  // namespace

void playwav(const QString& name) { playFile(name, QStringLiteral(".wav"), true); }

void playasync(const QString& name) { playFile(name, QStringLiteral(".WAV"), false); }

// Example: a "fmt " chunk at 12 of size 16 with byte rate 176400, then a "data" chunk at 36 of
// size 352800, gives 352800 * 1000 / 176400 = 2000 ms. A data chunk before any fmt chunk gives 0.
int waveMs(const QByteArray& header)
{
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE")
        return 0;
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(header.constData() + at); };
    quint32 byteRate = 0;
    for (qsizetype at = 12; at + 8 <= header.size();) {
        const QByteArray id = header.mid(at, 4);
        const quint32 size = u32(at + 4);
        // The at + 20 bound makes sure the byte-rate field, 16 bytes past the chunk's start, lies
        // inside `header`.
        if (id == "fmt " && size >= 16 && at + 20 <= header.size())
            byteRate = u32(at + 8 + 8);
        if (id == "data")
            return byteRate > 0 ? int(qint64(size) * 1000 / byteRate) : 0;
        // Chunks are padded to an even length.
        at += 8 + qsizetype(size) + (size & 1);
    }
    return 0;
}

int recordingMs(const QString& name)
{
    QFile f(programFile(name + QStringLiteral(".wav")));
    // Only the first 4096 bytes are read, so a data chunk whose header starts later yields 0.
    return openForReading(f) ? waveMs(f.read(4096)) : 0;
}

void playwavThen(const QString& name, std::function<void()> finished)
{
    logPlay(name);
    if (SoundBackend* backend = services().sound)
        backend->playThen(programFile(name + QStringLiteral(".wav")), std::move(finished));
    else
        QTimer::singleShot(0, std::move(finished));
}

void setCueHooks(CueHooks h) { hooks() = std::move(h); }

void clicksnd() { cue("2"); }
void passsnd() { cue("p"); }
void startsnd() { cue("fx2"); }
void compwin() { cue("3"); }
// Uses say rather than cue, so this one plays even with sound off.
void clearsnd() { say("9"); }
bool titlesnd()
{
    if (state().soundoff)
        return false;
    playasync(QStringLiteral("Numbers1"));
    return true;
}

void opensnd()
{
    if (state().soundoff)
        return;
    playasync(QStringLiteral("fx1"));
}

void rightsnd(bool pairs)
{
    // The face is shown even when sound is off; only the cue is skipped.
    if (!pairs)
        showFace(true);
    cue("r");
}

void wrongsnd(bool pairs)
{
    if (!pairs)
        showFace(false);
    cue("w");
}

void winsnd()
{
    if (state().soundoff)
        return;
    // Each say waits, so the two recordings play one after the other.
    say("v");
    say("7");
}

void saynumber(int n)
{
    playwav(QStringLiteral("number") + QString::number(n));
}

}  // namespace qm
