// The pop-up over the scene that marks where a run went wrong. Stand-in: keeps what it would show; the
// view comes with the game UI. Without an instance every operation does nothing.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace TamselPuzzle {

class ScenePopupPanel : public engine::Component {
  public:
    enum class Label { None, EndOfTrack, Crash, TriggerAccident };

    static inline ScenePopupPanel* _inst = nullptr;
    void Awake() override { _inst = this; }
    void OnDestroy() override {
        if (_inst == this) _inst = nullptr;
    }

    static void Hide();
    // Each shows the pop-up at a world position with one label and vibrates; nothing but a log line while
    // the goals are met.
    static void PopEndOfTrack(const glm::vec3& position);
    static void PopCrash(const glm::vec3& position);
    static void PopTriggerAccident(const glm::vec3& position);

    // What the view shows (read by tests until the real view exists).
    bool visible = false;
    Label label = Label::None;
    glm::vec3 position{0.f};
    int popCount = 0;

  private:
    static void _pop(Label label, const glm::vec3& position);
};

}  // namespace TamselPuzzle
