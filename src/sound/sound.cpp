#include "sound/sound.h"
// Placeholder until sound lands.
namespace qm {
void playwav() {}
void playasync() {}
void setCueHooks(CueHooks) {}
void clicksnd() {}
void passsnd() {}
void startsnd() {}
void opensnd() {}
void rightsnd() {}
void wrongsnd() {}
void missnd() {}
void winsnd() {}
void compwin() {}
void clearsnd() {}
void beatsnd(bool) {}
void saynumber(int) {}
SoundBackend* sdlSoundBackend() { return nullptr; }
}
