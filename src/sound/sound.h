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
// How long the recording of a base name plays, in milliseconds; 0 when it
// is missing or not a wave file.
int recordingMs(const QString& name);
// Length in milliseconds of the PCM wave held in `header` (its start, up to
// the data chunk's header); 0 when it is not one.
int waveMs(const QByteArray& header);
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
// `pairs`: played for a pairs game, which has no face to show.
void rightsnd(bool pairs = false);
void wrongsnd(bool pairs = false);
void winsnd();
void compwin();
void clearsnd();
// The title tune, without waiting for its end; "all sounds off" silences it
// too. False when it was not played.
bool titlesnd();

// Plays "number" + n and waits. Like the primitives it ignores `soundoff`;
// the caller decides.
void saynumber(int n);

// The real backend (SDL2 audio; silent when there is no sound device).
SoundBackend* sdlSoundBackend();

}  // namespace qm
