// Pop-up messages over the scene (stand-in).
#include "levels/MessageManager.h"

#include "engine/core/Log.h"

namespace TamselPuzzle {

void MessageManager::Pop_Common_Message(const std::string& txt, float, float, float, engine::Transform*) {
    engine::Log::Info(engine::Str("[MessageManager] ", txt));
    shownTerms.push_back(txt);
}

void MessageManager::PopLimitNumberReached(float, float, float) {
    engine::Log::Info("[MessageManager] resource limit reached");
}

}  // namespace TamselPuzzle
