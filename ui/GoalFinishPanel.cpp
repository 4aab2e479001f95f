/*
 * Lays out the goal finish dialog with its title, label and three buttons, and fits them to the
 * current mode whenever the view starts to show. Build creates the whole set once and binds the
 * view to the panel's name; the bound callback leads to OnStartShow, which turns buttons on or
 * off. Inst is the panel that woke last, and the teardown of an older one leaves it alone.
 */
#include "ui/GoalFinishPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

GoalFinishPanel* GoalFinishPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Goal Finish Panel")->gameObject();
    auto* panel = holder->AddComponent<GoalFinishPanel>();
    engine::GameObject* view =
        PanelLayout::Element(holder, "Finish Panel", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 360.f})->gameObject();
    view->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.12f, 0.92f};
    PanelLayout::Label(view, "Title", "Goals reached", {0.5f, 1.f}, {0.f, -24.f}, {480.f, 48.f});
    const glm::vec2 size{160.f, 64.f};
    panel->uploadLabel =
        PanelLayout::Label(view, "Upload Label", "Share your map", {0.5f, 0.5f}, {0.f, 40.f}, {480.f, 40.f})
            ->gameObject();
    panel->buttonBackToGame = PanelLayout::MakeButton(view, "Back To Game", "Edit", "FinishModify",
                                                      {0.5f, 0.f}, {-100.f, 32.f}, size);
    panel->buttonUpload =
        PanelLayout::MakeButton(view, "Upload", "Upload", "FinishUpload", {0.5f, 0.f}, {100.f, 32.f}, size);
    // Continue stands on the same spot as Upload, x = 100, so OnStartShow must leave just one of
    // the two active.
    panel->buttonContinue =
        PanelLayout::MakeButton(view, "Continue", "Continue", "FinishNext", {0.5f, 0.f}, {100.f, 32.f}, size);
    panel->_bound = true;
    PanelView::Bind(kViewName, view, [panel] { panel->OnStartShow(); });
    return panel;
}

void GoalFinishPanel::OnDestroy() {
    // A newer panel may have taken over Inst and the view name; unbinding here would then cut off
    // that panel's view.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

bool GoalFinishPanel::ShowView(bool instantAction) {
    engine::Log::Info("show Editor_Finish_Panel");
    return GeneralViewPanel<GoalFinishPanel>::ShowView(instantAction);
}

bool GoalFinishPanel::HideView(bool instantAction) {
    engine::Log::Info("hide Editor_Finish_Panel");
    return GeneralViewPanel<GoalFinishPanel>::HideView(instantAction);
}

void GoalFinishPanel::OnStartShow() {
    const bool editor = LevelManager::IsEditorMode();
    if (buttonContinue) buttonContinue->gameObject()->SetActive(!editor);
    if (buttonUpload) buttonUpload->gameObject()->SetActive(editor);
    PlatformManager::Vibrate(VibrationType::ShowPanel);
    if (PlatformManager::Inst && !PlatformManager::Inst->build.enableTamselLoginSystem) {
        // Without the login system the upload parts go for good. The references are reset so that
        // a later show skips them instead of touching destroyed objects, and the edit button moves
        // from x = -100 to the middle.
        if (uploadLabel) engine::GameObject::Destroy(uploadLabel.Get());
        if (buttonUpload) engine::GameObject::Destroy(buttonUpload->gameObject());
        uploadLabel.Reset();
        buttonUpload.Reset();
        if (buttonBackToGame) {
            if (auto* rt = buttonBackToGame->gameObject()->GetComponent<engine::ui::RectTransform>())
                rt->anchoredPosition.x = 0.f;
        }
        engine::Log::Info("没有登录系统就不显示上传相关信息");
    }
}

}  // namespace TamselPuzzle
