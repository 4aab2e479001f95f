// The game scene's effects.
#include "world/views/EffectManager.h"

#include "platform/PlatformManager.h"
#include "world/objects/ModelPool.h"
#include "world/views/ToyFinishEffect.h"
#include "world/views/ToyStack.h"

namespace TamselPuzzle {

void EffectManager::CreateToyFinishEffect(const ToyCodeStack& stackCode, const glm::vec3& pos) {
    engine::GameObject* obj = ModelPool::Spawn("Main", ToyFinishEffect::ObjectName);
    ToyFinishEffect* effect = obj->GetComponent<ToyFinishEffect>();
    // Filled before Play, so the rising toy already shows the finished blocks. They are only read
    // from stackCode, so the caller may clear its stack afterwards. An effect without a stack
    // still plays.
    if (effect->stack) effect->stack->SetFullStack(stackCode, false);
    effect->Play(pos);
    PlatformManager::Vibrate(VibrationType::ToyFinished);
}

}  // namespace TamselPuzzle
