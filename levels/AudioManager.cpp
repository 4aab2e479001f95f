// The scene's audio facade (stand-in).
#include "levels/AudioManager.h"

namespace TamselPuzzle {

void AudioManager::PlaySoundBlockAppear() {
    if (_inst) _inst->playedCues.push_back("积木出现");
}

}  // namespace TamselPuzzle
