// The play bar: run, stop and reset buttons of the trains, the pause and play prompts, the speed slider
// and the speed clock. Its look follows the automaton's reports; without an instance (or a widget) the
// operations skip what is missing.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "ui/GeneralViewPanel.h"

namespace TamselPuzzle {

class AutomatonPanel : public engine::Component, public GeneralViewPanel<AutomatonPanel> {
  public:
    static constexpr const char* kViewName = "Play Bar";
    enum class Look { Reset, Running, Paused };

    static inline AutomatonPanel* _inst = nullptr;
    static AutomatonPanel* Inst() { return _inst; }

    // The bar and its widgets under `canvas`, bound to its view.
    static AutomatonPanel* Build(engine::GameObject* canvas);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetButtons();
    static void SetButtonRun();
    static void SetButtonPause();
    // The slider shows the current speed index without raising its event.
    static void ResetTimeScaleUI();
    static void UpdateTimeClockIcon(bool forceStop);

    void OnClickTimeClock();
    void OnTimeValueChanged(float value);

    engine::Ref<engine::ui::Button> runButton;
    engine::Ref<engine::ui::Button> stopButton;
    engine::Ref<engine::GameObject> pausePrompt;
    engine::Ref<engine::GameObject> playPrompt;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::Animator> clockAnimator;
    engine::Ref<engine::ui::Slider> timeScaleSlider;

    Look look = Look::Reset;

  private:
    static void _showThroughParent(const engine::Ref<engine::ui::Button>& button, bool shown);
    static void _setActive(const engine::Ref<engine::GameObject>& obj, bool active);
    void _apply(Look next);
};

}  // namespace TamselPuzzle
