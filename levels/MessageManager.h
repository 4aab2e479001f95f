// Short pop-up messages near the map: one common message at a time (a new one clears the old), or named
// messages stacked below each other. Messages come from the pool "Message" and go back to it when
// their view has hidden.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace TamselPuzzle {

class MessageManager : public engine::Component {
  public:
    static inline MessageManager* Inst = nullptr;
    static constexpr float SCREEN_WIDTH = 1920.f;
    static constexpr float SCREEN_HEIGHT = 1080.f;
    static constexpr const char* PoolName = "Message";
    static constexpr const char* CommonMessageModel = "Msg_Common";

    // The messages shown, oldest first.
    std::vector<engine::Ref<engine::GameObject>> _stack;
    // Vertical offset of the next message.
    float _stackY = 0.f;
    // Its own UI rectangle (the anchored position is the transform's local x and y).
    engine::Transform* _rectTransform = nullptr;
    // The anchored position at creation.
    glm::vec2 _startPos{0.f};
    // Camera for 3D anchors; the main camera when none was set.
    engine::Camera* mainCamera = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // Shows the localisation term txt for stayTime seconds, anchored at transform3D (screen position on
    // the 1920x1080 canvas) or at the start position; clears every message shown before.
    void Pop_Common_Message(const std::string& txt, float x, float y, float stayTime,
                            engine::Transform* transform3D);
    // Adds the pooled message of that name below the ones shown, clearing nothing.
    static void PopMessage(const std::string& name, float x, float y, float stayTime);
    // A resource limit refused a placement: one log line, nothing shown.
    static void PopLimitNumberReached(float x, float y, float stayTime);
    // Takes a message off the stack and back to its pool; nothing for one that is not on the stack.
    void RemoveMessage(engine::GameObject* obj);

    // The anchored position of the manager now.
    glm::vec2 AnchoredPosition() const;

    // Terms shown by Pop_Common_Message, oldest first.
    std::vector<std::string> shownTerms;

  private:
    engine::GameObject* _place(const std::string& model, float x, float y, float stayTime);
    void _setAnchor(const glm::vec2& pos);
};

}  // namespace TamselPuzzle
