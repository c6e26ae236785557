#pragma once
// Wave playback through SDL2 audio. One device, opened when a sound plays;
// between sounds its thread rests in our callback, and after a few seconds of
// silence it is closed on a thread of its own. A new sound replaces the one
// still playing, cutting it off. With no sound device everything stays
// silent.

#include "shell/services.h"

#include <QByteArray>
#include <QHash>
#include <QTimer>

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace qm {

class SdlSound : public SoundBackend {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& path, bool wait) override;
    void playThen(const QString& path, std::function<void()> finished) override;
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
    // Whether the device's thread sleeps until the next sound.
    bool resting() const;
    // How often the device has been opened.
    int opens() const { return opens_; }

private:
    bool openDevice();
    static void SDLCALL feed(void* self, Uint8* out, int len);
    void fill(Uint8* out, int len);
    void letGo();
    std::chrono::milliseconds duration(quint32 bytes) const;
    const QByteArray* load(const QString& path);
    QByteArray convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const;
    void waitUntilDrained(quint32 bytes) const;
    void lookForEnd();

    bool tried_ = false;
    bool subsystem_ = false;
    bool noDevice_ = false;
    SDL_AudioDeviceID device_ = 0;
    int opens_ = 0;
    QTimer closeTimer_;   // closes the device after a while of silence
    std::thread closing_;   // closes the last device; joined before the next opens
    SDL_AudioSpec have_{};
    QHash<QString, QByteArray> cache_;   // path -> samples in the device's format
    // playThen: the sound's end is looked for on this thread, as a waiting
    // play looks for it, from shortly before it is due.
    QTimer endTimer_;
    std::function<void()> finished_;
    std::chrono::steady_clock::time_point endBy_;

    // Shared with the device's thread.
    mutable std::mutex mutex_;
    std::condition_variable soundCame_;
    QByteArray playing_;     // the sound playing, in the device's format
    qsizetype handed_ = 0;   // how much of it the device has taken
    bool resting_ = false;   // the device's thread waits for a sound
    bool letGo_ = false;     // the device is closing: its thread must not wait
};

}  // namespace qm
