#pragma once
// Wave playback through SDL2 audio. One device, opened when a sound plays;
// between sounds its thread rests instead of feeding silence, and a sound
// that wakes it starts after a little silence, which is what a sound server
// whose stream ran dry drops; after a few seconds of silence it is closed
// on a thread of its own. A new sound replaces the one
// still playing, cutting it off. With no sound device everything stays
// silent; a device that could not be opened, or that went away (a sound
// server stopped), is tried again with a later sound.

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
    // `retryAfter`: how long after a failed opening the next sound tries
    // again.
    explicit SdlSound(std::chrono::milliseconds retryAfter = std::chrono::seconds(2));
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const QString& path, bool wait) override;
    void playThen(const QString& path, std::function<void()> finished) override;
    void stop() override;

    // Opens the device unless it is open or failed less than `retryAfter`
    // ago; false when there is none.
    bool available();
    bool deviceOpen() const { return device_ != 0; }
    // Bytes still waiting to be played.
    quint32 queuedBytes() const;
    // Has the open device closed, in the background, when nothing is queued;
    // the next sound opens it again.
    void closeIfIdle();
    // Waits until a close under way has ended.
    void waitForClose();
    // Buffers handed to the device so far, sound or silence.
    quint64 buffers() const;
    // The device's thread rests, waiting for the next sound.
    bool resting() const;
    // The silence the last sound was given before it.
    std::chrono::milliseconds leadIn() const
    {
        std::lock_guard lock(mutex_);
        return leadIn_;
    }
    // How often the device has been opened.
    int opens() const { return opens_; }

private:
    bool openDevice();
    // Closes a device that SDL reports stopped (its server went away).
    void dropLostDevice();
    void letGo();
    static void SDLCALL feed(void* self, Uint8* out, int len);
    void fill(Uint8* out, int len);
    std::chrono::milliseconds duration(quint32 bytes) const;
    qsizetype bytesFor(std::chrono::milliseconds ms) const;
    const QByteArray* load(const QString& path);
    QByteArray convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 len) const;
    void waitUntilDrained(quint32 bytes) const;
    void lookForEnd();

    std::chrono::milliseconds retryAfter_;
    std::chrono::steady_clock::time_point failedAt_{};
    bool failed_ = false;
    bool prepared_ = false;   // the hints are set
    bool subsystem_ = false;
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
    QByteArray playing_;     // the sound playing, in the device's format
    qsizetype handed_ = 0;   // how much of it the device has taken
    quint64 buffers_ = 0;
    std::condition_variable soundCame_;
    bool letGo_ = false;     // the device closes: no more resting
    bool resting_ = false;
    bool ranDry_ = false;    // rested since the last sound was handed over
    std::chrono::milliseconds leadIn_{0};
};

}  // namespace qm
