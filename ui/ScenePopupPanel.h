// The pop-up over the scene that marks where a run went wrong: a label (crash, end of track, trigger
// accident) that follows a point of the world. Without an instance only the vibration remains.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TamselPuzzle {

class ScenePopupPanel : public engine::Component {
  public:
    static constexpr const char* kViewName = "Scene Popup View";
    enum class Label { None, EndOfTrack, Crash, TriggerAccident };

    static inline ScenePopupPanel* _inst = nullptr;

    // The pop-up and its labels under `canvas`, bound to its view.
    static ScenePopupPanel* Build(engine::GameObject* canvas);

    void Awake() override { _inst = this; }
    void OnDestroy() override;

    static void Hide();
    // Each shows the pop-up at a world position with one label and vibrates; nothing but a log line while
    // the goals are met.
    static void PopEndOfTrack(const glm::vec3& position);
    static void PopCrash(const glm::vec3& position);
    static void PopTriggerAccident(const glm::vec3& position);

    engine::Ref<engine::GameObject> labelCrash;
    engine::Ref<engine::GameObject> labelEndOfTrack;
    engine::Ref<engine::GameObject> labelTriggerAccident;
    engine::Ref<engine::ui::RectTransform> _rt;

    // What the pop-up shows: whether it is up, its label, the world point and how often it popped.
    bool visible = false;
    Label label = Label::None;
    glm::vec3 position{0.f};
    int popCount = 0;

  private:
    static void _pop(Label label, const glm::vec3& position);
    void _follow();
};

}  // namespace TamselPuzzle
