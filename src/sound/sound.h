#pragma once
// Sound cues and the two playback primitives: playwav plays the recording of
// a base name and waits until it ends, playasync returns at once. Names are
// matched without regard to case.

#include <QString>

#include <functional>

namespace qm {

class SoundBackend;

void playwav(const QString& name);
void playasync(const QString& name);
// Plays the recording of a base name and returns at once; `finished` runs
// once it has ended (soon, when there is no sound service).
void playwavThen(const QString& name, std::function<void()> finished);

// The main window's face, for rightsnd and wrongsnd. An unset hook does
// nothing. The game counts faults; cues only play and show the face.
struct CueHooks {
    std::function<void(bool happy)> showFace;
};
void setCueHooks(CueHooks hooks);

void clicksnd();
void passsnd();
void startsnd();
void opensnd();
void rightsnd();
void wrongsnd();
void missnd();
void winsnd();
void compwin();
void clearsnd();
// The title tune; "all sounds off" silences it too.
void titlesnd();
// `timerRunning`: the main window's answer timer is running.
void beatsnd(bool timerRunning);

// Plays "number" + n and waits. Like the primitives it ignores `soundoff`;
// the caller decides.
void saynumber(int n);

// The real backend (SDL2 audio; silent when there is no sound device).
SoundBackend* sdlSoundBackend();

}  // namespace qm
