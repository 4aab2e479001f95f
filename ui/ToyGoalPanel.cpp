/*
 * Shows one goal as a toy picture with a count and turns clicks into edits of that goal.
 * ToyGoalListUi pushes in the goal, the finished count and the run state; each of these setters
 * stores its value and ends in _updateNumber, the one place that writes the text. A click loads
 * the goal into ToyMakerManager, whose confirm and close steps refresh the list again. Removing a
 * goal sets its target to 0 and refreshes the whole list, so the panels below move up.
 */
#include "ui/ToyGoalPanel.h"

#include <algorithm>
#include <string>

#include "editor/EditorCore.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "ui/ModalOverlay.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyMakerManager.h"
#include "ui/ToyStack2D.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/automaton/GoalManager.h"

namespace TamselPuzzle {

void ToyGoalPanel::SetGoal(ToyCodeStack& code, int count, bool isMobile) {
    // The pyramid is added to the caller's own stack, not to a copy, so the goal itself is no
    // longer empty afterwards.
    if (code.Count() == 0) code.Add(ToySourceType::Pyramid);
    const float h = stack ? stack->SetToyStack(code) : 0.f;
    const float m = std::max(150.f, h);
    float scale = 0.f;
    // Tall toys shrink more so that their panel stays short. On a non-mobile view a toy 150 high
    // gives 64 + 0.7 * 150 = 169, and one 400 high gives 0.25 * 400 + 64 = 164.
    if (m > 300.f) {
        scale = isMobile ? 0.6f : 0.25f;
        height = scale * m + 64.f;
    } else {
        scale = isMobile ? 0.9f : 0.6f;
        height = (isMobile ? 96.f : 64.f) + (scale + 0.1f) * m;
    }
    if (stack) stack->transform()->SetLocalScale({scale, scale, 1.f});
    if (auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>()) rt->sizeDelta.y = height;
    _goalNumber = count;
    _updateNumber();
}

void ToyGoalPanel::UpdateDisplayMode() {
    if (button) button->interactable = LevelManager::IsEditorMode();
}

void ToyGoalPanel::SetCurrentNumber(int number) {
    _currentNumber = number;
    _updateNumber();
}

void ToyGoalPanel::SetRunningModeOn() {
    _runningMode = true;
    _updateNumber();
}

void ToyGoalPanel::SetRunningModeOff() {
    _runningMode = false;
    _updateNumber();
}

void ToyGoalPanel::_updateNumber() {
    if (!goalNumber) return;
    // With a goal of 3 and 1 finished the run shows x2; a surplus, such as 5 finished, stops at
    // x0.
    const int shown = _runningMode ? std::max(0, _goalNumber - _currentNumber) : _goalNumber;
    goalNumber->text = "x" + std::to_string(shown);
    // During a run every refresh punches the count.
    if (_runningMode) {
        engine::Transform* t = goalNumber->transform();
        // Counts can change faster than a punch ends. Stopping the old one and resetting the size
        // lets each punch start from 1 and not from a swollen size.
        engine::Tween::KillTarget(t);
        t->SetLocalScale(glm::vec3(1.f));
        engine::Tween::PunchScale(t, glm::vec3(1.5f), 0.5f, 5, 0.5f).SetEase(engine::Ease::OutSine);
    }
}

void ToyGoalPanel::ResetSize() {
    if (!goalNumber) return;
    engine::Tween::KillTarget(goalNumber->transform());
    goalNumber->transform()->SetLocalScale(glm::vec3(1.f));
}

void ToyGoalPanel::OnButtonClicked() {
    engine::Log::Debug("OnButtonClicked");
    if (!LevelManager::IsEditorMode() || EditorCore::TestMode) {
        engine::Log::Info("only clickable in editor mode");
        return;
    }
    if (AutomatonSystem::IsRunning() || AutomatonSystem::IsPaused()) {
        engine::Log::Info("AutomatonSystem is running.");
        return;
    }
    // The goal is loaded before the view is shown, so the maker opens with this goal's blocks and
    // count.
    ToyMakerManager::SetEdit(id, stack ? stack->CodeStack : GoalManager::GetStack(id), _goalNumber);
    ModalOverlay::EnableBlocking();
    ToyMakerManager::ShowView();
}

void ToyGoalPanel::OnRemoveButton() {
    // The last remaining goal cannot be removed.
    if (GoalManager::GetGoalCount() <= 1) return;
    GoalManager::TargetNumber[static_cast<std::size_t>(id)] = 0;
    GoalManager::UpdateAllGoal();
    ToyGoalListUi::UpdateDisplayWithGoalManager();
    LevelManager::CleanAutomatonPass();
}

}  // namespace TamselPuzzle
