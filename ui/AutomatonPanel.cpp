/*
 * Builds the play bar in code and keeps its buttons, prompts, slider and speed clock in step with
 * the run state and the speed index. The static entry points go through _inst, which Awake sets,
 * and _apply turns a look into widget states. Slider and clock clicks both write
 * TimeScaleManager's index; the clock face is redrawn through the OnScaleChanged hook, so neither
 * handler redraws it itself.
 */
#include "ui/AutomatonPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "levels/LevelManager.h"
#include "levels/TimeScaleManager.h"
#include "ui/ClockFace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

namespace {
// Speed indices run from 0 to 3; the slider's range and the clock's wrap-around both depend on
// this count.
constexpr int kSpeedSteps = 4;
}

// The component sits on a holder covering the canvas, while the bar itself is a child and is what
// gets bound as the view. Listeners for the slider are left to Start.
AutomatonPanel* AutomatonPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Play Bar Panel")->gameObject();
    auto* panel = holder->AddComponent<AutomatonPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, "Play Bar", {0.5f, 1.f}, {0.f, -16.f}, {560.f, 96.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.4f};
    // The run and stop buttons share a slot; each is shown and hidden through its own holder.
    auto slot = [view](const char* name) {
        return PanelLayout::Element(view, name, {0.f, 0.5f}, {16.f, 0.f}, {80.f, 80.f})->gameObject();
    };
    engine::GameObject* runHolder = slot("Run");
    panel->runButton = PanelLayout::TermButton(runHolder, "Run Button", "PlayBar/run", "Edit Play Run",
                                               {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    engine::GameObject* stopHolder = slot("Stop");
    panel->stopButton = PanelLayout::TermButton(stopHolder, "Stop Button", "PlayBar/pause", "Edit Play Stop",
                                                {0.5f, 0.5f}, {0.f, 0.f}, {80.f, 80.f});
    panel->resetButton = PanelLayout::TermButton(view, "Reset Button", "PlayBar/reset", "Edit Play Reset",
                                                 {0.f, 0.5f}, {112.f, 0.f}, {80.f, 80.f});
    panel->pausePrompt = PanelLayout::TermLabel(view, "Pause Prompt", "PlayBar/paused", {0.5f, 0.f},
                                                {0.f, -40.f}, {200.f, 32.f})
                             ->gameObject();
    panel->playPrompt = PanelLayout::TermLabel(view, "Play Prompt", "PlayBar/press_run", {0.f, 0.f},
                                               {0.f, -40.f}, {200.f, 32.f})
                            ->gameObject();

    auto* slider = PanelLayout::Element(view, "Speed Slider", {0.f, 0.5f}, {208.f, 0.f}, {220.f, 32.f})
                       ->gameObject()
                       ->AddComponent<engine::ui::Slider>();
    slider->gameObject()->AddComponent<engine::ui::Image>()->color = {1.f, 1.f, 1.f, 0.25f};
    slider->wholeNumbers = true;
    // With whole numbers and a range of 0 to 3, the slider has exactly four stops, one per speed
    // index.
    slider->SetRange(0.f, static_cast<float>(kSpeedSteps - 1));
    slider->SetValueWithoutNotify(static_cast<float>(TimeScaleManager::TimeIndex));
    auto* handle =
        PanelLayout::Element(slider->gameObject(), "Handle", {0.f, 0.5f}, {0.f, 0.f}, {24.f, 40.f});
    handle->gameObject()->AddComponent<engine::ui::Image>()->color = {1.f, 1.f, 1.f, 0.9f};
    // The handle lets pointer hits through, so they land on the slider's own image behind it.
    handle->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = false;
    slider->handleRect = handle;
    panel->timeScaleSlider = slider;

    engine::ui::Button* clock =
        PanelLayout::MakeButton(view, "Time Clock", "", "", {1.f, 0.5f}, {-16.f, 0.f}, {80.f, 80.f});
    clock->onClick.AddListener([panel] { panel->OnClickTimeClock(); });
    // The dial is the clock's look; its backdrop only takes the clicks.
    clock->gameObject()->GetComponent<engine::ui::Image>()->color.w = 0.f;
    PanelLayout::Cover(clock->gameObject(), "Face")->gameObject()->AddComponent<ClockFace>();
    panel->clockAnimator = clock->gameObject()->AddComponent<engine::Animator>();

    // Part of the game screen from the start.
    PanelView::Bind(kViewName, view, {}, true);
    return panel;
}

// The hook captures nothing and looks up _inst when it fires, so it does nothing once the instance
// is cleared.
void AutomatonPanel::Awake() {
    _inst = this;
    TimeScaleManager::OnScaleChanged = [] { UpdateTimeClockIcon(false); };
}

void AutomatonPanel::Start() {
    if (timeScaleSlider)
        timeScaleSlider->onValueChanged.AddListener([this](float v) { OnTimeValueChanged(v); });
    // The reset look leaves the play prompt alone, so the level's hint setting on the next line
    // decides whether it shows.
    _apply(Look::Reset);
    _setActive(playPrompt, LevelManager::ShowPlayHint());
    ResetTimeScaleUI();
    UpdateTimeClockIcon(false);
}

void AutomatonPanel::OnDestroy() {
    // If a newer panel has taken over _inst, the hook and the view binding are left to it.
    if (_inst != this) return;
    _inst = nullptr;
    TimeScaleManager::OnScaleChanged = nullptr;
    if (runButton || stopButton) PanelView::Unbind(kViewName);
}

void AutomatonPanel::ResetButtons() {
    if (_inst) _inst->_apply(Look::Reset);
}
void AutomatonPanel::SetButtonRun() {
    if (_inst) _inst->_apply(Look::Running);
}
void AutomatonPanel::SetButtonPause() {
    if (_inst) _inst->_apply(Look::Paused);
}

// Reset shows run with the reset button disabled; Running shows stop with reset enabled; Paused
// shows run again, with the pause prompt and reset enabled.
void AutomatonPanel::_apply(Look next) {
    look = next;
    const bool running = next == Look::Running;
    _showThroughParent(runButton, !running);
    _showThroughParent(stopButton, running);
    _setActive(pausePrompt, next == Look::Paused);
    if (resetButton) resetButton->interactable = next != Look::Reset;
    // The first run ends the play prompt for good.
    if (running) _setActive(playPrompt, false);
}

void AutomatonPanel::ResetTimeScaleUI() {
    if (_inst && _inst->timeScaleSlider)
        _inst->timeScaleSlider->SetValueWithoutNotify(static_cast<float>(TimeScaleManager::TimeIndex));
}

void AutomatonPanel::UpdateTimeClockIcon(bool forceStop) {
    if (!_inst || !_inst->clockAnimator) return;
    engine::Animator* clock = _inst->clockAnimator.Get();
    engine::Transform* t = clock->transform();
    glm::vec3 angles = t->localEulerAngles();
    const int index = TimeScaleManager::TimeIndex;
    // While stopped, the dial is turned by hand to show the chosen speed: index 2 gives -60
    // degrees. While running, the same index plays the "speed3" clip and the angle goes back to 0,
    // so the leftover turn does not add to the clip.
    if (AutomatonSystem::IsStopped() || forceStop) {
        clock->Play("editing");
        angles.z = -30.f * static_cast<float>(index);
    } else {
        clock->Play("speed" + std::to_string(index + 1));
        angles.z = 0.f;
    }
    t->SetLocalEulerAngles(angles);
}

void AutomatonPanel::OnClickTimeClock() {
    // Steps to the next speed and wraps: from index 3, (3 + 1) % 4 gives 0.
    TimeScaleManager::SetScaleIndex((TimeScaleManager::TimeIndex + 1) % kSpeedSteps);
    // The slider is moved silently, otherwise its event would set the same index a second time.
    ResetTimeScaleUI();
}

void AutomatonPanel::OnTimeValueChanged(float value) {
    // Rounds rather than truncates, so a float just under a stop, such as 1.9999, still gives
    // index 2.
    TimeScaleManager::SetScaleIndex(static_cast<int>(std::lround(value)));
}

// Switches the button's parent, because Build gives run and stop a holder each in the shared slot.
// A button without a parent is switched directly.
void AutomatonPanel::_showThroughParent(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (!button) return;
    engine::Transform* parent = button->transform()->parent();
    (parent ? parent->gameObject() : button->gameObject())->SetActive(shown);
}

void AutomatonPanel::_setActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace TamselPuzzle
