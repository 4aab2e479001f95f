// The context pop-up: which pop-up a clicked object gets, the pop-up views (category "Custom") with their
// presets, and the pop-up's button events turned into the editor core's context commands.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/ContextType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class RectTransform;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace TamselPuzzle {

class LandBlock;
class PaintColorButtonGroup;
class TrackContext;
class UIColorGroup;

class ContextPopup : public engine::Component {
  public:
    static constexpr const char* kCategory = "Custom";
    static constexpr const char* TrackView = "Track Context";
    static constexpr const char* PortalView = "Portal Context";
    static constexpr const char* GateView = "Gate Context";
    static constexpr const char* TriggerView = "Trigger Context";
    static constexpr const char* TrainView = "Train Context";
    static constexpr const char* FactoryView = "Factory Context";
    static constexpr const char* PaintView = "Paintshop Context";
    static constexpr const char* SoloView = "Solo Object Context";
    static constexpr const char* RotatorView = "Rotator Context";

    static inline ContextPopup* _inst = nullptr;
    // The block whose pop-up is open; every command acts on it.
    static inline engine::GameObject* _contextBlockObject = nullptr;
    // HideAll calls so far (the UI coordination's tests read it).
    static inline int HideAllCount = 0;

    std::vector<engine::Ref<engine::ui::Toggle>> triggerStepToggles;
    engine::Ref<UIColorGroup> portalColorGroup, gateColorGroup, triggerColorGroup, turnBlockColorGroup;
    engine::Ref<PaintColorButtonGroup> paintColorGroup;
    std::vector<engine::Ref<engine::ui::Image>> trainLinkNumberBacks;
    engine::Ref<TrackContext> trackContext;
    bool isTouchUI = false;
    // The touch pop-up's sub-panels, one active at a time; any may be absent.
    engine::Ref<engine::GameObject> touchContextTrigger, touchContextTrack, touchContextTrain,
        touchContextPaint, touchContextFactory, touchContextGate, touchContextRotator, touchContextSolo,
        touchContextBlock;

    // The desktop pop-up views under `canvas`, registered in category "Custom".
    static ContextPopup* Build(engine::GameObject* canvas);

    void Awake() override;
    void OnDestroy() override;

    // The pop-up the object's block offers, presetting the pop-up's controls.
    static ContextType GetContextType(engine::GameObject* targetObject);
    static void SetContextBlockObject(engine::GameObject* obj, ContextType contextType);
    static void ShowContextUIByType(ContextType type);
    static void HideAll(bool instantAction);
    // True when the event was a pop-up button's.
    static bool CheckEvent(const std::string& eventName);
    static void OnContextButton(const std::string& eventString, int eventIndex);
    // The trigger pop-up's angle toggles.
    static void OnTurnAngle60() { OnContextButton("TurnAngle", 1); }
    static void OnTurnAngle120() { OnContextButton("TurnAngle", 2); }
    static void OnTurnAngle180() { OnContextButton("TurnAngle", 3); }

    void SetTrainLink(int num);
    // The touch sub-panel of the type active, every other one inactive (a clock tower has none).
    void ActivateTouchPanel(ContextType type);

  private:
    // The touch UI's block commands and layer buttons.
    static bool CheckTouchEvent(const std::string& eventName);
    static LandBlock* _block();
    static void DoTrackContextEvent(const std::string& e, int index);
    static void DoPortalContextEvent(const std::string& e, int index);
    static void DoGateContextEvent(const std::string& e, int index);
    static void DoTriggerContextEvent(const std::string& e, int index);
    static void DoTrainContextEvent(const std::string& e, int index);
    static void DoStoreContextEvent(const std::string& e, int index);
    static void DoClockTowerContextEvent(const std::string& e, int index);
    static void DoSoloObjectContextEvent(const std::string& e, int index);
    static void DoFactoryContextEvent(const std::string& e, int index);
    static void _select(UIColorGroup* group, int index);

    engine::ui::RectTransform* _panel(std::string_view name) const;

    bool _bound = false;
    std::vector<std::pair<std::string, engine::Ref<engine::ui::RectTransform>>> _panels;
};

}  // namespace TamselPuzzle
