#pragma once
// Wave playback through SDL2 audio. One device, opened when a sound plays;
// between sounds it rests with its callback locked out, and after a few
// seconds of silence it is closed on a thread of its own. A new sound empties
// the queue, so it cuts off whatever is still playing. With no sound device
// everything stays silent.

#include "shell/services.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>

#include <SDL.h>

#include <chrono>
#include <thread>

namespace qm {

class SdlSound : public SoundBackend {
public:
    SdlSound();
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
    // Has the open device closed, in the background, when nothing is queued;
    // the next sound opens it again.
    void closeIfIdle();
    // Waits until a close under way has ended.
    void waitForClose();
    // Locks the open device's callback out when nothing is queued; the next
    // sound lets it in again.
    void rest();
    bool resting() const { return resting_; }
    // How often the device has been opened.
    int opens() const { return opens_; }

private:
    bool openDevice();
    void wake();
    void idleLater(quint32 bytes);
    std::chrono::milliseconds duration(quint32 bytes) const;
    const QByteArray* load(const QString& path);
    QByteArray convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const;
    void waitUntilDrained(quint32 bytes) const;

    bool tried_ = false;
    bool subsystem_ = false;
    bool noDevice_ = false;
    SDL_AudioDeviceID device_ = 0;
    bool resting_ = false;
    int opens_ = 0;
    QTimer restTimer_;    // rests the device once its sound has played out
    QTimer closeTimer_;   // closes it after a while of silence
    std::thread closing_;   // closes the last device; joined before the next opens
    SDL_AudioSpec have_{};
    QHash<QString, QByteArray> cache_;   // path -> samples in the device's format
};

}  // namespace qm
