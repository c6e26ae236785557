#pragma once
// Wave playback through SDL2 audio. One device, opened when a sound plays,
// paused when its queue runs dry and closed again once it has been idle a
// while (longer while a clock ticks); a new sound empties the queue, so it
// cuts off whatever is still playing. With no sound device everything stays
// silent.

#include "shell/services.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>

#include <SDL.h>

#include <chrono>

namespace qm {

class SdlSound : public SoundBackend {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& path, bool wait) override;
    void stop() override;

    // Opens the device unless it is open or could not be opened before;
    // false when there is none.
    bool available();
    bool deviceOpen() const { return device_ != 0; }
    // Bytes still waiting to be played.
    quint32 queuedBytes() const;
    // Closes the device when nothing is queued; the next sound opens it again.
    void closeIfIdle();
    // Pauses the open device when nothing is queued; the next sound resumes it.
    void rest();
    bool paused() const { return paused_; }
    // How often the device has been opened.
    int opens() const { return opens_; }
    // How long the device stays open once a sound has played out, given the
    // time since the sound before it began.
    static std::chrono::milliseconds keepOpenAfter(std::chrono::milliseconds sincePrevious);

private:
    bool openDevice();
    void idleLater(quint32 bytes);
    const QByteArray* load(const QString& path);
    QByteArray convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const;
    void waitUntilDrained(quint32 bytes) const;

    bool tried_ = false;
    bool subsystem_ = false;
    bool noDevice_ = false;
    int idleCheck_ = 0;   // only the newest idle check may close the device
    SDL_AudioDeviceID device_ = 0;
    bool paused_ = false;
    int opens_ = 0;
    QElapsedTimer previous_;   // since the last sound began
    std::chrono::milliseconds sincePrevious_{};
    SDL_AudioSpec have_{};
    QHash<QString, QByteArray> cache_;   // path -> samples in the device's format
};

}  // namespace qm
