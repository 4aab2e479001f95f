// The goal list view.
#include "ui/ToyGoalListUi.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "editor/EditorCore.h"
#include "editor/History.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyStack2D.h"
#include "world/automaton/GoalManager.h"

namespace TamselPuzzle {

// One index runs through everything built here: goalPanels[i], removeButtons[i] and GoalManager's
// slot i belong to the same goal, so the loop has to fill the lists in order.
ToyGoalListUi* ToyGoalListUi::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Goal List Holder")->gameObject();
    auto* board = PanelLayout::Element(holder, kViewName, {0.f, 1.f}, {16.f, -140.f}, {200.f, 600.f});
    board->gameObject()->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.12f, 0.8f};
    // On the holder, which stays active while the view is hidden.
    auto* list = holder->AddComponent<ToyGoalListUi>();
    list->boardTm = board;
    // Taken before any display update changes the board's height, since
    // UpdateDisplayWithGoalManager later uses it as the upper limit.
    list->_maxBoardHeight = board->sizeDelta.y;
    PanelLayout::TermLabel(board->gameObject(), "Title", "Goal/title", {0.5f, 1.f}, {0.f, -4.f},
                           {190.f, 40.f});
    for (int i = 0; i < PanelCount; ++i) {
        engine::GameObject* go = PanelLayout::Element(board->gameObject(), "Goal " + std::to_string(i + 1),
                                                      {0.5f, 1.f}, {0.f, 0.f}, {184.f, 150.f})
                                     ->gameObject();
        go->AddComponent<engine::ui::Image>()->color = {0.22f, 0.2f, 0.18f, 0.9f};
        auto* panel = go->AddComponent<ToyGoalPanel>();
        // The id has to be the slot index, because the panel uses it to reach its own goal in
        // GoalManager.
        panel->id = i;
        panel->button = go->AddComponent<engine::ui::Button>();
        panel->button->onClick.AddListener([panel] { panel->OnButtonClicked(); });
        panel->stack = PanelLayout::Element(go, "Stack", {0.35f, 0.f}, {0.f, 12.f}, {120.f, 0.f})
                           ->gameObject()
                           ->AddComponent<ToyStack2D>();
        panel->goalNumber = PanelLayout::Label(go, "Number", "x1", {1.f, 0.f}, {-8.f, 8.f}, {64.f, 40.f});
        engine::ui::Button* remove =
            PanelLayout::MakeButton(go, "Remove", "x", "", {1.f, 1.f}, {-4.f, -4.f}, {36.f, 36.f});
        remove->onClick.AddListener([panel] { panel->OnRemoveButton(); });
        list->removeButtons.emplace_back(remove->gameObject());
        list->goalPanels.emplace_back(panel);
    }
    engine::ui::Button* add =
        PanelLayout::TermButton(holder, "Add Goal", "Goal/add", "", {0.f, 1.f}, {16.f, -84.f}, {200.f, 48.f});
    add->onClick.AddListener([] { OnAddGoalButtonClicked(); });
    list->addGoalButton = add->gameObject();
    PanelView::Bind(kViewName, board->gameObject());
    // Tells OnDestroy that there is a binding to undo; an instance added without Build never bound
    // the name and leaves it alone.
    list->_bound = true;
    return list;
}

void ToyGoalListUi::OnDestroy() {
    // A newer instance may have replaced this one in Awake. Its pointer and its view binding must
    // then survive the end of the old one.
    if (_inst != this) return;
    _inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void ToyGoalListUi::UpdateDisplayWithGoalManager() {
    if (!_inst) return;
    float total = 0.f;
    for (int i = 0; i < PanelCount; ++i) {
        // The shown arrays are filled before the panel check, so they hold the goals even when
        // there are no panels.
        _inst->shownTarget[i] = GoalManager::TargetNumber[i];
        _inst->shownPanel[i] = GoalManager::TargetNumber[i] != 0;
        if (i >= static_cast<int>(_inst->goalPanels.size()) || !_inst->goalPanels[i]) continue;
        ToyGoalPanel* panel = _inst->goalPanels[static_cast<std::size_t>(i)].Get();
        // Runs for hidden slots too, so their empty stacks also get a block. It has to come before
        // the placement below, which reads the panel->height it sets.
        panel->SetGoal(GoalManager::GetStack(i), GoalManager::TargetNumber[i], _inst->isMobile);
        panel->UpdateDisplayMode();
        panel->gameObject()->SetActive(_inst->shownPanel[i]);
        if (!_inst->shownPanel[i]) continue;
        // The panels stack from the board's top, each its own height apart.
        if (auto* rt = panel->gameObject()->GetComponent<engine::ui::RectTransform>())
            rt->anchoredPosition = {0.f, -48.f - total};
        // Hidden panels were skipped above and take no room. With two panels 169 and 164 high, the
        // first sits at -48, the second at -48 - 179 = -227, and the total ends at 353.
        total += panel->height + 10.f;
    }
    // A total of 353 makes the board 417 high; a longer list stops at _maxBoardHeight.
    if (engine::ui::RectTransform* board = _inst->boardTm.Get())
        board->sizeDelta.y = std::min(total + 64.f, _inst->_maxBoardHeight);
}

void ToyGoalListUi::UpdateUIState() {
    if (!_inst) return;
    const bool editing = LevelManager::IsEditorMode() && !EditorCore::TestMode;
    if (auto* add = _inst->addGoalButton.Get()) add->SetActive(editing);
    for (auto& b : _inst->removeButtons)
        if (b) b->SetActive(editing);
}

void ToyGoalListUi::HideAddGoalButton() {
    if (_inst && _inst->addGoalButton) _inst->addGoalButton->SetActive(false);
}

void ToyGoalListUi::OnAddGoalButtonClicked() {
    engine::Log::Info("新增任务目标，保存历史");
    // Has to come before a target changes, so that the history is saved with the goals as they
    // were.
    History::Save(HistoryTargetType::Goal, HistoryAction::Change, true);
    // The first slot with target 0 is free, and target 1 is what makes its panel show. Targets 2,
    // 0, 1, 0, 0 become 2, 1, 1, 0, 0; when all five are in use, none changes.
    for (int i = 0; i < PanelCount; ++i)
        if (GoalManager::TargetNumber[static_cast<std::size_t>(i)] == 0) {
            GoalManager::TargetNumber[static_cast<std::size_t>(i)] = 1;
            break;
        }
    GoalManager::UpdateAllGoal();
    UpdateDisplayWithGoalManager();
    LevelManager::CleanAutomatonPass();
}

void ToyGoalListUi::SetCurrentNumber(int index, int num) {
    // Checked before the instance, so a bad index throws even when there is no view.
    if (index < 0 || index >= PanelCount)
        throw std::out_of_range("ToyGoalListUi.SetCurrentNumber: goal " + std::to_string(index) +
                                " outside 0..4");
    if (!_inst) return;
    _inst->currentNumber[index] = num;
    if (index < static_cast<int>(_inst->goalPanels.size()) && _inst->goalPanels[index])
        _inst->goalPanels[static_cast<std::size_t>(index)]->SetCurrentNumber(num);
}

void ToyGoalListUi::ResetGoalNumber() {
    if (!_inst) {
        engine::Log::Info("ResetGoalNumber -> _inst not inited");
        return;
    }
    _inst->currentNumber.fill(0);
    for (auto& p : _inst->goalPanels)
        if (p) {
            // During a run SetCurrentNumber starts a punch on the count, so ResetSize has to
            // follow it to stop that punch and restore the size.
            p->SetCurrentNumber(0);
            p->ResetSize();
        }
}

void ToyGoalListUi::SetRunningModeOn() {
    if (!_inst) return;
    // The list keeps the flag for itself and passes the mode on; each panel then refreshes its
    // text at once, from the goal count to what is still missing.
    _inst->runningMode = true;
    for (auto& p : _inst->goalPanels)
        if (p) p->SetRunningModeOn();
}

void ToyGoalListUi::SetRunningModeOff() {
    if (!_inst) return;
    _inst->runningMode = false;
    for (auto& p : _inst->goalPanels)
        if (p) p->SetRunningModeOff();
}

}  // namespace TamselPuzzle
