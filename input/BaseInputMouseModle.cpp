// The virtual-cursor input override.
#include "input/BaseInputMouseModle.h"

#include "engine/backend/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "input/ControlManager.h"

namespace TamselPuzzle::InputControl {

// Puts this object in place of the UI event system's mouse source, so that UI code asking for the
// mouse position gets the cursor stored here under button control and the engine's own mouse
// otherwise. ControlManager moves that cursor through Inst().
void BaseInputMouseModle::Awake() {
    _inst = this;
    _cursor_x = static_cast<float>(engine::Screen::width / 2);
    _cursor_y = static_cast<float>(engine::Screen::height / 2);
    _standaloneInputModule = engine::EventSystem::current();
    if (_standaloneInputModule) {
        _standaloneInputModule->SetInputOverride(this);
    } else {
        engine::Log::Warning("BaseInputMouseModle : no UI event system in the scene");
    }
}

void BaseInputMouseModle::OnDestroy() {
    // The event system may have gone first when the scene unloads: only a live one is touched.
    auto* es = engine::EventSystem::current();
    // The stored pointer is compared with the current system before anything is read through it,
    // and an override that another object installed stays in place.
    if (es && es == _standaloneInputModule && es->inputOverride() == this) es->SetInputOverride(nullptr);
    if (_inst == this) {
        _inst = nullptr;
        _standaloneInputModule = nullptr;
    }
}

glm::vec2 BaseInputMouseModle::mousePosition() const {
    if (ControlManager::UsingButtonControl) return {_cursor_x, _cursor_y};
    return engine::Input::mousePosition;
}

}  // namespace TamselPuzzle::InputControl
