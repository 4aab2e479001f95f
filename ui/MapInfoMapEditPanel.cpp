// The map info editor and its capture mode.
#include "ui/MapInfoMapEditPanel.h"

#include "editor/ObjectHighlightManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "ui/DialogLayout.h"
#include "ui/FreeModeMainMenu.h"
#include "ui/Handbook.h"
#include "ui/MainMenuMap.h"
#include "ui/MainMenuPanel.h"
#include "ui/MapInfoPanel.h"
#include "ui/ModalOverlay.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

// Runs the dialog for a map's title and description, with a second view for taking its screenshot.
// Both views sit under one holder and are shown and hidden by name through engine::Views, while
// static button handlers reach the fields through Inst. Open records the usage and shows the
// dialog, OnShow fills it from SystemTool, and Confirm writes the text back before Close picks
// what follows. Capture stores the text and swaps the dialog for the capture view; CaptureScreen
// and CloseCaptureMode both lead to _restoreUi, which brings the dialog back.
MapInfoMapEditPanel* MapInfoMapEditPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Map Info Edit Holder")->gameObject();
    auto* panel = holder->AddComponent<MapInfoMapEditPanel>();
    engine::GameObject* frame =
        DialogLayout::Frame(holder, kViewName, {1200.f, 820.f}, "Menu/map_info_title");
    panel->mapInfoPanel = MapInfoPanel::Build(frame, {0.f, 0.5f}, {32.f, 0.f}, {520.f, 560.f});
    panel->titleInput =
        DialogLayout::Field(frame, "Title Field", "Menu/map_title", {1.f, 1.f}, {-32.f, -140.f}, 580.f, 40);
    panel->descInput =
        DialogLayout::Field(frame, "Desc Field", "Menu/map_desc", {1.f, 1.f}, {-32.f, -220.f}, 580.f, 200);
    DialogLayout::ButtonRow(
        frame,
        {{"Cancel", "Menu/cancel", ""}, {"Capture", "Menu/capture", ""}, {"Confirm", "Menu/confirm", ""}});
    // The buttons are looked up by child name, so these strings must stay equal to the names given
    // to ButtonRow above.
    auto* buttons = frame->transform();
    buttons->Find("Cancel")->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [] { OnCancelButton(); });
    buttons->Find("Capture")->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [] { OnCaptureButton(); });
    buttons->Find("Confirm")->gameObject()->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [] { OnConfirmButton(); });
    panel->_bound = true;
    PanelView::Bind(kViewName, frame, [panel] { panel->OnShow(); });

    // The capture view: only two buttons over the bare map.
    engine::GameObject* capture =
        PanelLayout::Element(holder, kCaptureView, {0.5f, 0.f}, {0.f, 24.f}, {600.f, 96.f})->gameObject();
    auto row = DialogLayout::ButtonRow(capture,
                                       {{"Close", "Menu/cancel", ""}, {"Capture", "Menu/capture", ""}}, 8.f);
    // This row is wired by index instead: row[0] is Close and row[1] is Capture, so reordering the
    // list above would swap their actions.
    row[0]->onClick.AddListener([] { CloseCaptureMode(); });
    row[1]->onClick.AddListener([] { CaptureScreen(); });
    PanelView::Bind(kCaptureView, capture);
    return panel;
}

void MapInfoMapEditPanel::OnDestroy() {
    // Views are bound by name, so a panel that Inst no longer points to must not unbind names a
    // newer panel may have taken over.
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) {
        PanelView::Unbind(kViewName);
        PanelView::Unbind(kCaptureView);
    }
}

void MapInfoMapEditPanel::Open(Usage usage) {
    // Indexed by the value of Usage, so the order must follow the enum: BeforeUpload is 3 and
    // picks the fourth name. A new Usage needs an entry here too.
    static constexpr const char* names[] = {"ConnerButton", "PopUpAtStart", "OtherButton", "BeforeUpload"};
    engine::Log::Debug(std::string("MapInfoMapEditPanel.Open(") + names[static_cast<int>(usage)] + ")");
    CurrentUsage = usage;
    ModalOverlay::EnableBlocking();
    engine::Views::Show("General", kViewName, false);
}

void MapInfoMapEditPanel::OnShow() {
    // Setting the text without notifying keeps this refill from looking like an edit by the
    // player.
    if (titleInput) titleInput->SetTextWithoutNotify(SystemTool::GetCurrentSceneTitle());
    if (descInput) descInput->SetTextWithoutNotify(SystemTool::GetCurrentSceneDesc());
    // The author is passed empty, so the stats line of the info box shows the date alone.
    if (mapInfoPanel && SystemTool::Inst)
        mapInfoPanel->SetLocalMapInfo(SystemTool::GetCurrentSceneTitle(), SystemTool::GetCurrentSceneDesc(),
                                      "", SystemTool::Inst->CurrentSceneDateTime,
                                      SystemTool::Inst->currentSceneScreenshot);
}

void MapInfoMapEditPanel::OnConfirmButton() {
    if (Inst && Inst->titleInput) SystemTool::SetCurrentSceneTitle(Inst->titleInput->text());
    if (Inst && Inst->descInput) SystemTool::SetCurrentSceneDesc(Inst->descInput->text());
    Close();
}

// Writes nothing to SystemTool, so text typed since the last store is dropped when OnShow next
// refills the fields.
void MapInfoMapEditPanel::OnCancelButton() {
    engine::Log::Debug("MapInfoMapEditPanel.OnCancelButton");
    Close();
}

void MapInfoMapEditPanel::Close() {
    ModalOverlay::DisableBlocking();
    engine::Views::Hide("General", kViewName, false);
    // CurrentUsage still holds what Open was given, even after a trip through capture mode, which
    // calls neither Open nor Close. BeforeUpload leads back to the upload tab; otherwise the first
    // close in editor mode shows the handbook, and the flag set with it stops a repeat.
    if (CurrentUsage == Usage::BeforeUpload) {
        MainMenuMap::ShowView(false);
        MainMenuMap::SetUploadTab();
    } else if (LevelManager::IsEditorMode() && !SystemTool::HasPlayedEditorMode()) {
        EditorUIManager::ShowHandbook();
        SystemTool::SetEditorModePlayed();
    }
}

void MapInfoMapEditPanel::OnCaptureButton() {
    // Stored before the dialog is hidden, because OnShow reads the fields back from SystemTool and
    // would otherwise overwrite unsaved typing.
    if (Inst && Inst->titleInput) SystemTool::SetCurrentSceneTitle(Inst->titleInput->text());
    if (Inst && Inst->descInput) SystemTool::SetCurrentSceneDesc(Inst->descInput->text());
    ModalOverlay::DisableBlocking();
    ObjectHighlightManager::DisableMouseHoverHighlight();
    if (Inst) {
        // Noted before the menus are hidden below, so that _restoreUi reopens just the ones that
        // were open.
        Inst->_mainMenuVisible = MainMenuPanel::IsVisible();
        Inst->_freeMainMenuVisible = FreeModeMainMenu::IsVisible();
    }
    if (MainMenuPanel::IsVisible()) MainMenuPanel::HideView(true);
    if (FreeModeMainMenu::IsVisible()) FreeModeMainMenu::HideView(true);
    EditorUIManager::TempMuteUI();
    engine::Views::Hide("General", kViewName, true);
    engine::Views::Show("General", kCaptureView, true);
}

void MapInfoMapEditPanel::CaptureScreen() {
    // The capture buttons are hidden instantly and before the screenshot is requested, to keep
    // them out of the thumbnail.
    engine::Views::Hide("General", kCaptureView, true);
    SystemTool::CaptureCurrentScreenshot();
    if (Inst) Inst->StartRoutine(Inst->_captureRoutine());
}

engine::Routine MapInfoMapEditPanel::_captureRoutine() {
    // Waits for two frame ends before the UI returns, so the capture has time to finish while the
    // map is still bare.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    _restoreUi();
}

void MapInfoMapEditPanel::CloseCaptureMode() {
    engine::Log::Debug("MapInfoMapEditPanel.CloseCaptureMode");
    ObjectHighlightManager::EnableMouseHoverHighlight();
    _restoreUi();
}

// Reverses the hiding steps of OnCaptureButton, with the capture view put away first. Blocking is
// enabled again here because OnCaptureButton disabled it, which leaves the later DisableBlocking
// in Close with its match.
void MapInfoMapEditPanel::_restoreUi() {
    engine::Views::Hide("General", kCaptureView, true);
    EditorUIManager::TempUnMuteUI();
    ModalOverlay::EnableBlocking();
    engine::Views::Show("General", kViewName, true);
    if (Inst) {
        if (Inst->_mainMenuVisible) MainMenuPanel::ShowView(true);
        if (Inst->_freeMainMenuVisible) FreeModeMainMenu::ShowView(true);
    }
}

}  // namespace TamselPuzzle
