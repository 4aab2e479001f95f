// Pop-up messages over the scene. Stand-in: records the terms it was asked to show; the message views come
// later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace TamselPuzzle {

class MessageManager : public engine::Component {
  public:
    static inline MessageManager* Inst = nullptr;

    void Awake() override { Inst = this; }
    void OnDestroy() override {
        if (Inst == this) Inst = nullptr;
    }

    // Shows the localisation term txt for stayTime seconds over transform3D (or the start position).
    void Pop_Common_Message(const std::string& txt, float x, float y, float stayTime,
                            engine::Transform* transform3D);
    // A resource limit refused a placement: one log line, nothing shown.
    static void PopLimitNumberReached(float x, float y, float stayTime);

    // Terms shown so far, oldest first (read by tests until the real views exist).
    std::vector<std::string> shownTerms;
};

}  // namespace TamselPuzzle
