#include "sound/sdlbackend.h"

#include "sound/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>

#include <dlfcn.h>

namespace qm {

namespace {

// SDL, and the thirty-odd sound and display libraries it needs, load with
// the first sound rather than at start: the title window's first frame has
// no use for them.
#define QM_SDL_CALLS(X) X(SDL_AudioStreamAvailable) X(SDL_AudioStreamFlush) X(SDL_AudioStreamGet) X(SDL_AudioStreamPut) X(SDL_ClearQueuedAudio) X(SDL_CloseAudioDevice) X(SDL_Delay) X(SDL_FreeAudioStream) X(SDL_FreeWAV) X(SDL_GetQueuedAudioSize) X(SDL_InitSubSystem) X(SDL_LoadWAV_RW) X(SDL_NewAudioStream) X(SDL_OpenAudioDevice) X(SDL_PauseAudioDevice) X(SDL_QueueAudio) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(SDL_SetHint) X(SDL_SetMainReady)

struct SdlCalls {
#define QM_SDL_FIELD(f) decltype(&::f) f = nullptr;
    QM_SDL_CALLS(QM_SDL_FIELD)
#undef QM_SDL_FIELD
    bool loaded = false;
};

// Null when SDL cannot be loaded: then there is no sound.
const SdlCalls* sdl()
{
    static const SdlCalls calls = [] {
        SdlCalls c;
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr)
            return c;
        c.loaded = true;
#define QM_SDL_LOAD(f) \
    c.f = reinterpret_cast<decltype(&::f)>(dlsym(lib, #f)); \
    c.loaded = c.loaded && c.f != nullptr;
        QM_SDL_CALLS(QM_SDL_LOAD)
#undef QM_SDL_LOAD
        return c;
    }();
    return calls.loaded ? &calls : nullptr;
}

// The recordings' own format, so they play without conversion. SDL turns it
// into whatever the hardware wants.
constexpr int kRate = 22050;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kFrames = 1024;

// A waiting play never waits longer than the sound plus this, so a device
// that stops draining (or a dummy driver) cannot hang the program.
constexpr auto kWaitMargin = std::chrono::milliseconds(500);
constexpr Uint32 kPollMs = 5;

// A paused device rests until the next buffer; a fresh one starts at once.
constexpr auto kRestMargin = std::chrono::milliseconds(100);

}  // namespace

std::chrono::milliseconds SdlSound::keepOpenAfter(std::chrono::milliseconds sincePrevious)
{
    // Sounds about a second apart are a ticking clock: one resting device
    // spares a new audio thread every second. After a lone sound (a click, an
    // answer) the device closes soon, so the next one opens afresh and is
    // heard, and waited for, without waiting for a resting device's next
    // buffer (up to 46 ms, which the screen would wait too).
    constexpr auto kTicking = std::chrono::milliseconds(1500);
    return sincePrevious <= kTicking ? std::chrono::milliseconds(3000)
                                     : std::chrono::milliseconds(250);
}

SdlSound::~SdlSound()
{
    if (device_ != 0)
        sdl()->SDL_CloseAudioDevice(device_);
    if (subsystem_)
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::available()
{
    if (!tried_) {
        tried_ = true;
        if (sdl() == nullptr)
            return false;
        sdl()->SDL_SetMainReady();
        // Qt owns the process; SDL must not take over Ctrl+C.
        sdl()->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl()->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillomath");
        subsystem_ = sdl()->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (device_ == 0 && subsystem_ && !noDevice_)
        noDevice_ = !openDevice();
    return device_ != 0;
}

bool SdlSound::openDevice()
{
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kFrames;
    const SDL_AudioSpec had = have_;
    device_ = sdl()->SDL_OpenAudioDevice(nullptr, 0, &want, &have_, 0);
    if (device_ == 0)
        return false;
    ++opens_;
    // Samples are cached in the device's format; a reopened device may differ.
    if (had.freq != have_.freq || had.format != have_.format || had.channels != have_.channels)
        cache_.clear();
    sdl()->SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlSound::closeIfIdle()
{
    if (device_ == 0 || queuedBytes() > 0)
        return;
    sdl()->SDL_CloseAudioDevice(device_);
    device_ = 0;
    paused_ = false;
}

void SdlSound::rest()
{
    if (device_ == 0 || paused_ || queuedBytes() > 0)
        return;
    sdl()->SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
}

// Pauses the device once the sound of `bytes` has played out and closes it
// a while later, unless another sound came since.
void SdlSound::idleLater(quint32 bytes)
{
    const int frameBytes = SDL_AUDIO_BITSIZE(have_.format) / 8 * have_.channels;
    const auto playing = std::chrono::milliseconds(
        frameBytes > 0 && have_.freq > 0 ? qint64(bytes) * 1000 / (qint64(frameBytes) * have_.freq)
                                         : 0);
    const int check = ++idleCheck_;
    QTimer::singleShot(playing + kRestMargin, QCoreApplication::instance(), [this, check] {
        if (check == idleCheck_)
            rest();
    });
    QTimer::singleShot(playing + keepOpenAfter(sincePrevious_), QCoreApplication::instance(), [this, check] {
        if (check == idleCheck_)
            closeIfIdle();
    });
}

quint32 SdlSound::queuedBytes() const
{
    return device_ != 0 ? sdl()->SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSound::stop()
{
    if (device_ != 0)
        sdl()->SDL_ClearQueuedAudio(device_);
}

void SdlSound::play(const QString& path, bool wait)
{
    if (!available())
        return;
    const bool first = !previous_.isValid();
    sincePrevious_ = first ? std::chrono::milliseconds::max()
                           : std::chrono::milliseconds(previous_.restart());
    if (first)
        previous_.start();
    // Every new sound replaces the one still playing, even a missing one.
    sdl()->SDL_ClearQueuedAudio(device_);
    const QByteArray* samples = load(path);
    if (samples == nullptr || samples->isEmpty())
        return;
    if (sdl()->SDL_QueueAudio(device_, samples->constData(), Uint32(samples->size())) != 0)
        return;
    if (paused_) {
        sdl()->SDL_PauseAudioDevice(device_, 0);
        paused_ = false;
    }
    if (wait)
        waitUntilDrained(quint32(samples->size()));
    idleLater(wait ? 0 : quint32(samples->size()));
}

const QByteArray* SdlSound::load(const QString& path)
{
    auto it = cache_.constFind(path);
    if (it != cache_.constEnd())
        return &*it;

    // Read through Qt so any file name works, then let SDL parse the wave.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    SDL_RWops* rw = sdl()->SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (rw == nullptr || sdl()->SDL_LoadWAV_RW(rw, 1, &format, &data, &len) == nullptr)
        return nullptr;
    QByteArray samples = convert(format, data, len);
    sdl()->SDL_FreeWAV(data);
    return &*cache_.insert(path, samples);
}

QByteArray SdlSound::convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const
{
    if (from.format == have_.format && from.channels == have_.channels
        && from.freq == have_.freq)
        return QByteArray(reinterpret_cast<const char*>(data), qsizetype(len));

    SDL_AudioStream* stream = sdl()->SDL_NewAudioStream(from.format, from.channels, from.freq,
                                                 have_.format, have_.channels, have_.freq);
    if (stream == nullptr)
        return {};
    QByteArray out;
    if (sdl()->SDL_AudioStreamPut(stream, data, int(len)) == 0
        && sdl()->SDL_AudioStreamFlush(stream) == 0) {
        out.resize(sdl()->SDL_AudioStreamAvailable(stream));
        const int got = sdl()->SDL_AudioStreamGet(stream, out.data(), int(out.size()));
        out.resize(got > 0 ? got : 0);
    }
    sdl()->SDL_FreeAudioStream(stream);
    return out;
}

void SdlSound::waitUntilDrained(quint32 bytes) const
{
    // The program's model: a waiting play holds the user-interface thread, so
    // no events are processed here.
    const int frameBytes = SDL_AUDIO_BITSIZE(have_.format) / 8 * have_.channels;
    const auto length = std::chrono::milliseconds(
        qint64(bytes) * 1000 / (qint64(frameBytes) * have_.freq));
    const auto deadline = std::chrono::steady_clock::now() + length + kWaitMargin;
    while (sdl()->SDL_GetQueuedAudioSize(device_) > 0
           && std::chrono::steady_clock::now() < deadline)
        sdl()->SDL_Delay(kPollMs);
}

SoundBackend* sdlSoundBackend()
{
    static SdlSound backend;
    return &backend;
}

}  // namespace qm
