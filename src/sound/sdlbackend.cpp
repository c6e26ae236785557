#include "sound/sdlbackend.h"

#include "sound/sound.h"

#include <QFile>

#include <chrono>

namespace qm {

namespace {

// The recordings' own format, so they play without conversion. SDL turns it
// into whatever the hardware wants.
constexpr int kRate = 22050;
constexpr Uint8 kChannels = 1;
constexpr Uint16 kFrames = 1024;

// A waiting play never waits longer than the sound plus this, so a device
// that stops draining (or a dummy driver) cannot hang the program.
constexpr auto kWaitMargin = std::chrono::milliseconds(500);
constexpr Uint32 kPollMs = 5;

}  // namespace

SdlSound::~SdlSound()
{
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::available()
{
    if (!tried_) {
        tried_ = true;
        open();
    }
    return device_ != 0;
}

bool SdlSound::open()
{
    SDL_SetMainReady();
    // Qt owns the process; SDL must not take over Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quillomath");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    subsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kFrames;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have_, 0);
    if (device_ == 0)
        return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

quint32 SdlSound::queuedBytes() const
{
    return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0;
}

void SdlSound::stop()
{
    if (device_ != 0)
        SDL_ClearQueuedAudio(device_);
}

void SdlSound::play(const QString& path, bool wait)
{
    if (!available())
        return;
    // Every new sound replaces the one still playing, even a missing one.
    SDL_ClearQueuedAudio(device_);
    const QByteArray* samples = load(path);
    if (samples == nullptr || samples->isEmpty())
        return;
    if (SDL_QueueAudio(device_, samples->constData(), Uint32(samples->size())) != 0)
        return;
    if (wait)
        waitUntilDrained(quint32(samples->size()));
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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 len = 0;
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &format, &data, &len) == nullptr)
        return nullptr;
    QByteArray samples = convert(format, data, len);
    SDL_FreeWAV(data);
    return &*cache_.insert(path, samples);
}

QByteArray SdlSound::convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const
{
    if (from.format == have_.format && from.channels == have_.channels
        && from.freq == have_.freq)
        return QByteArray(reinterpret_cast<const char*>(data), qsizetype(len));

    SDL_AudioStream* stream = SDL_NewAudioStream(from.format, from.channels, from.freq,
                                                 have_.format, have_.channels, have_.freq);
    if (stream == nullptr)
        return {};
    QByteArray out;
    if (SDL_AudioStreamPut(stream, data, int(len)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(SDL_AudioStreamAvailable(stream));
        const int got = SDL_AudioStreamGet(stream, out.data(), int(out.size()));
        out.resize(got > 0 ? got : 0);
    }
    SDL_FreeAudioStream(stream);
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
    while (SDL_GetQueuedAudioSize(device_) > 0 && std::chrono::steady_clock::now() < deadline)
        SDL_Delay(kPollMs);
}

SoundBackend* sdlSoundBackend()
{
    static SdlSound backend;
    return &backend;
}

}  // namespace qm
