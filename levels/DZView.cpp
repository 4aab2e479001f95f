// Show and hide operations over the UI layer's views.
#include "levels/DZView.h"

#include "engine/core/Log.h"
#include "engine/ui/Views.h"
#include "levels/DZCatalog.h"
#include "levels/LevelManager.h"
#include "platform/PlatformManager.h"
#include "ui/ModalOverlay.h"

namespace TamselPuzzle {
namespace {
// Reads the flag afresh on each call, so a changed platform setting counts from the next show or
// hide. Inst may be null; a default-constructed BuildSettings then gives the answer.
bool LoginSystemEnabled() {
    // Without the platform services the build's defaults apply.
    return PlatformManager::Inst ? PlatformManager::Inst->build.enableTamselLoginSystem
                                 : BuildSettings{}.enableTamselLoginSystem;
}
}  // namespace

// Show, Hide and IsVisible fix the category to General. The named operations below all go through
// them, so a view filed under Custom cannot be reached from this class.
void DZView::Show(std::string_view name, bool instantAction) {
    engine::Views::Show(DZCatalog::General, name, instantAction);
}
void DZView::Hide(std::string_view name, bool instantAction) {
    engine::Views::Hide(DZCatalog::General, name, instantAction);
}
bool DZView::IsVisible(std::string_view name) {
    return engine::Views::IsVisible(DZCatalog::General, name);
}

bool DZView::Is_Uploaded_Confirm_Visible() {
    return IsVisible(UploadFinish_Confirm);
}
void DZView::Show_Uploaded_Confirm(bool i) {
    Show(UploadFinish_Confirm, i);
}
void DZView::Hide_Uploaded_Confirm(bool i) {
    Hide(UploadFinish_Confirm, i);
}
void DZView::Show_Exit_Confirm(bool i) {
    // The confirmation keeps the overlay while it is open, whatever closes behind it.
    ModalOverlay::Hold(Exit_Confirm_Panel);
    // The hold is already taken here, so the panel is not asked to open without it.
    Show(Exit_Confirm_Panel, i);
}
void DZView::Hide_Exit_Confirm(bool i) {
    ModalOverlay::DisableBlocking();
    // Gives back the hold under the same key Show_Exit_Confirm took it with; the two calls must
    // keep naming the same panel.
    ModalOverlay::Release(Exit_Confirm_Panel);
    Hide(Exit_Confirm_Panel, i);
}
void DZView::Show_Overwrite_Confirm(bool i) {
    Show(Overwrite_Confirm_Panel, i);
}
void DZView::Hide_Overwrite_Confirm(bool i) {
    Hide(Overwrite_Confirm_Panel, i);
}
void DZView::Show_DeleteMap_Confirm(bool i) {
    Show(DeleteMap_Confirm_Panel, i);
}
void DZView::Hide_DeleteMap_Confirm(bool i) {
    Hide(DeleteMap_Confirm_Panel, i);
}
void DZView::Show_DeleteCloudMap_Confirm(bool i) {
    Show(DeleteCloudMap_Confirm_Panel, i);
}
void DZView::Hide_DeleteCloudMap_Confirm(bool i) {
    Hide(DeleteCloudMap_Confirm_Panel, i);
}
void DZView::Show_CleanScene_Confirm(bool i) {
    Show(CleanScene_Confirm_Panel, i);
}
void DZView::Hide_CleanScene_Confirm(bool i) {
    Hide(CleanScene_Confirm_Panel, i);
}
void DZView::Show_Touch_TrackMode_Panel(bool i) {
    Show(Touch_TrackMode_Panel, i);
}
void DZView::Hide_Touch_TrackMode_Panel(bool i) {
    Hide(Touch_TrackMode_Panel, i);
}
void DZView::Show_Touch_MarkMode_Panel(bool i) {
    Show(Touch_MarkMode_Panel, i);
}
void DZView::Hide_Touch_MarkMode_Panel(bool i) {
    Hide(Touch_MarkMode_Panel, i);
}

void DZView::Show_Touch_Mark_Bar(bool i) {
    if (!LevelManager::IsEditorMode()) {
        engine::Log::Debug("DZView.Show_Touch_Mark_Bar : not in editor mode");
        // Leaves the bar as it was: a refused show does not hide one that is already open.
        return;
    }
    Show(Touch_Mark_Bar, i);
}
// Has no editor check, unlike the show, so the bar can still be taken down after editor mode has
// ended.
void DZView::Hide_Touch_Mark_Bar(bool i) {
    Hide(Touch_Mark_Bar, i);
}

// With the login system off `i` is ignored, and a button left on screen from before is taken down.
void DZView::Show_LoginButton_Panel(bool i) {
    if (LoginSystemEnabled())
        Show(LoginButtonPanel, i);
    else
        Hide(LoginButtonPanel, true);
}
void DZView::Hide_LoginButton_Panel(bool i) {
    // `i` decides only while the login system is on. With it off, `i` = false gives false || true,
    // so the hide is still instant.
    Hide(LoginButtonPanel, i || !LoginSystemEnabled());
}

void DZView::Show_LevelInfo_Panel(bool i) {
    Show(LevelInfoPanel, i);
}
void DZView::Hide_LevelInfo_Panel(bool i) {
    Hide(LevelInfoPanel, i);
}

}  // namespace TamselPuzzle
