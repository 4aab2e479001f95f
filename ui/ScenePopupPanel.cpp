/*
 * Shows a popup with one of three captions, pinned to a point in the scene. The public Pop methods
 * go through _pop, which moves the scene hook, stores the state in the current _inst, shows the
 * view, picks the caption and lets _follow tie the popup to the hook, then vibrates. Build makes
 * the view and binds it under kViewName, which Hide and OnDestroy use as well.
 */
#include "ui/ScenePopupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Views.h"
#include "levels/GameSceneLocal.h"
#include "platform/PlatformManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/SyncCanvas3D.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

ScenePopupPanel* ScenePopupPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Scene Popup Panel")->gameObject();
    auto* popup = holder->AddComponent<ScenePopupPanel>();
    // Anchored at the canvas's bottom-left corner: its position is in canvas units.
    auto* rt = PanelLayout::Element(holder, "Scene Popup View", {0.f, 0.f}, {0.f, 0.f}, {240.f, 56.f});
    // The position now names the middle of the bottom edge, so the popup stands above its point:
    // at x = 500, its 240 units run from 380 to 620.
    rt->pivot = {0.5f, 0.f};
    rt->gameObject()->AddComponent<engine::ui::Image>()->color = {0.6f, 0.1f, 0.1f, 0.85f};
    engine::GameObject* view = rt->gameObject();
    popup->labelCrash = PanelLayout::Cover(view, "Crash")->gameObject();
    popup->labelEndOfTrack = PanelLayout::Cover(view, "End Of Track")->gameObject();
    popup->labelTriggerAccident = PanelLayout::Cover(view, "Trigger Accident")->gameObject();
    struct Caption {
        engine::GameObject* obj;
        const char* term;
    };
    for (const Caption& c : {Caption{popup->labelCrash.Get(), "Popup/crash"},
                             Caption{popup->labelEndOfTrack.Get(), "Popup/end_of_track"},
                             Caption{popup->labelTriggerAccident.Get(), "Popup/trigger_accident"}}) {
        auto* text = c.obj->AddComponent<engine::ui::Text>();
        PanelLayout::SetTerm(c.obj, c.term);
        text->fontSize = 26.f;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
    }
    popup->_rt = rt;
    view->AddComponent<SyncCanvas3D>()->screenHeight = engine::ui::Canvas::kReferenceHeight;
    // Only the inner view is bound, so hiding it leaves the holder, and this component on it,
    // active. Binding also sets whether the new view starts shown.
    PanelView::Bind(kViewName, view);
    return popup;
}

void ScenePopupPanel::OnDestroy() {
    // A panel that is not the current instance must leave the pointer and the view binding alone,
    // since they belong to another one.
    if (_inst != this) return;
    _inst = nullptr;
    if (_rt) PanelView::Unbind(kViewName);
}

void ScenePopupPanel::Hide() {
    if (!_inst) return;
    _inst->visible = false;
    if (_inst->_rt) engine::Views::Hide("General", kViewName, false);
}

void ScenePopupPanel::PopEndOfTrack(const glm::vec3& position) {
    _pop(Label::EndOfTrack, position);
}
void ScenePopupPanel::PopCrash(const glm::vec3& position) {
    _pop(Label::Crash, position);
}
void ScenePopupPanel::PopTriggerAccident(const glm::vec3& position) {
    _pop(Label::TriggerAccident, position);
}

void ScenePopupPanel::_pop(Label label, const glm::vec3& position) {
    // Once the goal is finished a late error is only logged: no popup, no hook movement and no
    // vibration.
    if (AutomatonSystem::IsGoalFinished()) {
        engine::Log::Info("已通过忽略错误");
        return;
    }
    // The hook moves before _follow runs below, which places the popup at once and would otherwise
    // use the previous spot. It moves even when there is no panel.
    if (GameSceneLocal::Inst && GameSceneLocal::Inst->SceneHook)
        GameSceneLocal::Inst->SceneHook->SetPosition(position);
    if (ScenePopupPanel* self = _inst) {
        self->visible = true;
        self->label = label;
        self->position = position;
        ++self->popCount;
        if (self->_rt) engine::Views::Show("General", kViewName, false);
        auto set = [](const engine::Ref<engine::GameObject>& obj, bool on) {
            // The labels share one area, so each call sets all three; at most the matching one
            // stays on, and Label::None would switch them all off.
            if (obj) obj->SetActive(on);
        };
        set(self->labelCrash, label == Label::Crash);
        set(self->labelEndOfTrack, label == Label::EndOfTrack);
        set(self->labelTriggerAccident, label == Label::TriggerAccident);
        self->_follow();
    }
    // Outside the instance check, so the device vibrates even without a panel to show.
    switch (label) {
        case Label::EndOfTrack:
            PlatformManager::Vibrate(VibrationType::EndOfTrack);
            break;
        case Label::Crash:
            PlatformManager::Vibrate(VibrationType::Crash);
            break;
        case Label::TriggerAccident:
            PlatformManager::Vibrate(VibrationType::TriggerCrash);
            break;
        case Label::None:
            break;
    }
}

void ScenePopupPanel::_follow() {
    // Without a view or a loaded scene there is nothing to pin, and the popup keeps its last
    // position.
    if (!_rt || !GameSceneLocal::Inst) return;
    auto* sync = _rt->gameObject()->GetComponent<SyncCanvas3D>();
    if (!sync) return;
    // The pin follows the scene hook through the scene camera from now on, each frame it is shown.
    if (GameSceneLocal::Inst->SceneHook) sync->hookObject = GameSceneLocal::Inst->SceneHook->gameObject();
    if (GameSceneLocal::Inst->MainCamera) sync->cameraObject = GameSceneLocal::Inst->MainCamera->gameObject();
    // Run by hand after the hook and camera are set, so the popup is placed straight away and not
    // left at its old position until the component's next update.
    sync->Update();
}

}  // namespace TamselPuzzle
