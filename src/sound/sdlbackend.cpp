#include "sound/sdlbackend.h"

#include "sound/sound.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include <dlfcn.h>

namespace qm {

namespace {

// SDL, and the thirty-odd sound and display libraries it needs, load with
// the first sound rather than at start: the title window's first frame has
// no use for them.
#define QM_SDL_CALLS(X) X(SDL_AudioStreamAvailable) X(SDL_AudioStreamFlush) X(SDL_AudioStreamGet) X(SDL_AudioStreamPut) X(SDL_CloseAudioDevice) X(SDL_Delay) X(SDL_FreeAudioStream) X(SDL_FreeWAV) X(SDL_GetAudioDeviceStatus) X(SDL_InitSubSystem) X(SDL_LoadWAV_RW) X(SDL_NewAudioStream) X(SDL_OpenAudioDevice) X(SDL_PauseAudioDevice) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem) X(SDL_SetHint) X(SDL_SetMainReady)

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

// Silence before the first sound of a newly opened device: a new stream
// runs dry once after its first buffer (46 ms) and loses up to 12 ms then.
constexpr auto kLeadIn = std::chrono::milliseconds(80);
// Silence before a sound that wakes a resting device: a sound server whose
// stream ran dry drops the first 1 to 11 ms of what comes next.
constexpr auto kWakeLeadIn = std::chrono::milliseconds(40);

// A waiting play never waits longer than the sound plus this, so a device
// that stops draining (or a dummy driver) cannot hang the program.
constexpr auto kWaitMargin = std::chrono::milliseconds(500);

// How long the device stays open once a sound has played out: a sound server
// may then let the sound card sleep. A clock ticking each second keeps one
// device.
constexpr auto kKeepOpen = std::chrono::milliseconds(5000);

}  // namespace

SdlSound::SdlSound(std::chrono::milliseconds retryAfter) : retryAfter_(retryAfter)
{
    closeTimer_.setSingleShot(true);
    closeTimer_.callOnTimeout([this] { closeIfIdle(); });
    endTimer_.setSingleShot(true);
    endTimer_.callOnTimeout([this] { lookForEnd(); });
}

SdlSound::~SdlSound()
{
    waitForClose();
    if (device_ != 0) {
        letGo();
        sdl()->SDL_CloseAudioDevice(device_);
    }
    if (subsystem_)
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::available()
{
    if (device_ != 0)
        return true;
    if (sdl() == nullptr)
        return false;
    if (failed_ && std::chrono::steady_clock::now() - failedAt_ < retryAfter_)
        return false;
    if (!prepared_) {
        prepared_ = true;
        sdl()->SDL_SetMainReady();
        // Qt owns the process; SDL must not take over Ctrl+C.
        sdl()->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl()->SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillomath");
    }
    if (!subsystem_)
        subsystem_ = sdl()->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    failed_ = !subsystem_ || !openDevice();
    if (failed_) {
        failedAt_ = std::chrono::steady_clock::now();
        // SDL picks its driver when the subsystem starts: one that failed
        // (no sound server yet) must be picked again, so a server that
        // starts later is found.
        if (subsystem_) {
            sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsystem_ = false;
        }
    }
    return device_ != 0;
}

bool SdlSound::openDevice()
{
    // Opening while the last device closes is not safe in SDL 2: its table of
    // devices has no lock. The close started seconds of silence ago and takes
    // about two buffers, so this rarely waits.
    waitForClose();
    {
        std::lock_guard lock(mutex_);
        playing_.clear();
        handed_ = 0;
        letGo_ = false;
        ranDry_ = false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kFrames;
    want.callback = &SdlSound::feed;
    want.userdata = this;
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

void SdlSound::dropLostDevice()
{
    if (device_ == 0 || sdl()->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED)
        return;
    waitForClose();
    letGo();
    sdl()->SDL_CloseAudioDevice(device_);
    device_ = 0;
    // Its driver is gone with the server: the next opening picks again.
    sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlSound::closeIfIdle()
{
    if (device_ == 0 || queuedBytes() > 0)
        return;
    // SDL lets two buffers drain as the device's thread ends: about 93 ms
    // that no click should wait for.
    waitForClose();
    letGo();
    closing_ = std::thread([device = device_] { sdl()->SDL_CloseAudioDevice(device); });
    device_ = 0;
}

void SdlSound::waitForClose()
{
    if (closing_.joinable())
        closing_.join();
}

void SDLCALL SdlSound::feed(void* self, Uint8* out, int len)
{
    static_cast<SdlSound*>(self)->fill(out, len);
}

// Runs on the device's thread. With nothing left to play, the thread rests
// here until the next sound: a device fed silence wakes for every buffer, 22
// times a second, which costs half a per cent of a core on PulseAudio. The
// stream then runs dry, so the next sound starts after a little silence
// (`kWakeLeadIn`), which the sound server may drop instead of the sound.
void SdlSound::fill(Uint8* out, int len)
{
    std::unique_lock lock(mutex_);
    if (handed_ >= playing_.size() && !letGo_) {
        ranDry_ = true;
        resting_ = true;
        soundCame_.wait(lock, [this] { return handed_ < playing_.size() || letGo_; });
        resting_ = false;
    }
    const qsizetype n = std::min(qsizetype(len), playing_.size() - handed_);
    if (n > 0)
        std::memcpy(out, playing_.constData() + handed_, size_t(n));
    std::memset(out + n, have_.silence, size_t(len - n));
    handed_ += n;
    ++buffers_;
}

// SDL's close waits for the callback, so the device's thread must not rest
// any more.
void SdlSound::letGo()
{
    {
        std::lock_guard lock(mutex_);
        letGo_ = true;
    }
    soundCame_.notify_one();
}

bool SdlSound::resting() const
{
    std::lock_guard lock(mutex_);
    return device_ != 0 && resting_;
}

quint64 SdlSound::buffers() const
{
    std::lock_guard lock(mutex_);
    return buffers_;
}

qsizetype SdlSound::bytesFor(std::chrono::milliseconds ms) const
{
    const int frameBytes = SDL_AUDIO_BITSIZE(have_.format) / 8 * have_.channels;
    return qsizetype(qint64(ms.count()) * have_.freq / 1000) * frameBytes;
}

std::chrono::milliseconds SdlSound::duration(quint32 bytes) const
{
    const int frameBytes = SDL_AUDIO_BITSIZE(have_.format) / 8 * have_.channels;
    return std::chrono::milliseconds(
        frameBytes > 0 && have_.freq > 0 ? qint64(bytes) * 1000 / (qint64(frameBytes) * have_.freq)
                                         : 0);
}

quint32 SdlSound::queuedBytes() const
{
    std::lock_guard lock(mutex_);
    return device_ != 0 ? quint32(playing_.size() - handed_) : 0;
}

void SdlSound::stop()
{
    std::lock_guard lock(mutex_);
    handed_ = playing_.size();
}

void SdlSound::play(const QString& path, bool wait)
{
    dropLostDevice();
    const bool opening = device_ == 0;
    if (!available())
        return;
    // Every new sound replaces the one still playing, even a missing one.
    const QByteArray* samples = load(path);
    QByteArray sound = samples != nullptr ? *samples : QByteArray();
    {
        std::lock_guard lock(mutex_);
        // A new stream runs dry once as it starts (on PulseAudio after its
        // first buffer), and a resting one has run dry: what is lost then is
        // this silence, not the sound.
        leadIn_ = opening ? kLeadIn : ranDry_ ? kWakeLeadIn : std::chrono::milliseconds(0);
        if (!sound.isEmpty())
            sound.prepend(bytesFor(leadIn_), char(have_.silence));
        playing_ = sound;
        handed_ = 0;
        ranDry_ = false;
    }
    soundCame_.notify_one();
    if (sound.isEmpty())
        return;
    if (wait)
        waitUntilDrained(quint32(sound.size()));
    // Closed a while after it has played out; a sound that comes first starts
    // the wait over.
    closeTimer_.start(duration(wait ? 0 : quint32(sound.size())) + kKeepOpen);
}

void SdlSound::playThen(const QString& path, std::function<void()> finished)
{
    // The sound this one replaces has ended.
    if (finished_)
        QTimer::singleShot(0, std::exchange(finished_, {}));
    play(path, false);
    const auto length = duration(queuedBytes());
    finished_ = std::move(finished);
    endBy_ = std::chrono::steady_clock::now() + length + kWaitMargin;
    endTimer_.start(std::max(length - std::chrono::milliseconds(100), std::chrono::milliseconds(0)));
}

// Ended once all of it has gone to the device, as for a waiting play.
void SdlSound::lookForEnd()
{
    if (queuedBytes() > 0 && std::chrono::steady_clock::now() < endBy_) {
        endTimer_.start(std::chrono::milliseconds(5));
        return;
    }
    if (finished_)
        std::exchange(finished_, {})();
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
    const auto start = std::chrono::steady_clock::now();
    const auto deadline = start + duration(bytes) + kWaitMargin;
    for (auto now = start;
         queuedBytes() > 0 && now < deadline
         && sdl()->SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED;
         now = std::chrono::steady_clock::now())
        sdl()->SDL_Delay(now - start < std::chrono::milliseconds(10) ? 1 : 5);
}

SoundBackend* sdlSoundBackend()
{
    static SdlSound backend;
    return &backend;
}

}  // namespace qm
