#pragma once
// Wave playback through SDL2 audio. One device, opened on first use; a new
// sound empties the queue, so it cuts off whatever is still playing. With no
// sound device everything stays silent.

#include "shell/services.h"

#include <QByteArray>
#include <QHash>

#include <SDL.h>

namespace qm {

class SdlSound : public SoundBackend {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& path, bool wait) override;
    void stop() override;

    // Opens the device if that has not been tried yet; false when there is none.
    bool available();
    // Bytes still waiting to be played.
    quint32 queuedBytes() const;

private:
    bool open();
    const QByteArray* load(const QString& path);
    QByteArray convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const;
    void waitUntilDrained(quint32 bytes) const;

    bool tried_ = false;
    bool subsystem_ = false;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec have_{};
    QHash<QString, QByteArray> cache_;   // path -> samples in the device's format
};

}  // namespace qm
