// The scenes' small dialogs.
#include "ui/MenuDialogs.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Views.h"
#include "levels/DZView.h"
#include "levels/NCM.h"
#include "online/NetworkMessagePanel.h"
#include "ui/DialogLayout.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"
#include "ui/WaitPanel.h"

namespace TamselPuzzle {

namespace {
constexpr glm::vec2 kConfirmSize{760.f, 360.f};

// One confirmation as data. Each ButtonSpec holds the button's object name, its caption term and
// the UI event it sends. The flags `game` and `title_` say which scenes get the dialog, and a row
// may set both, as the delete confirmation does.
struct ConfirmRow {
    std::string_view view;
    const char* title;
    const char* message;
    DialogLayout::ButtonSpec cancel;
    DialogLayout::ButtonSpec confirm;
    bool game;
    bool title_;
};

// Every confirmation of the scenes: its view, its texts and the events of its two buttons.
const ConfirmRow kConfirmations[] = {
    {DZView::CleanScene_Confirm_Panel,
     "Menu/clean_title",
     "Menu/clean_message",
     {"Cancel", "Menu/cancel", "clean scene cancel"},
     {"Confirm", "Menu/confirm", "clean scene confirm"},
     true,
     false},
    {DZView::Exit_Confirm_Panel,
     "Menu/exit_title",
     "Menu/exit_message",
     {"Resume", "Menu/resume", "main menu resume"},
     {"Exit", "Menu/exit", "main menu exit"},
     true,
     false},
    {DZView::Overwrite_Confirm_Panel,
     "Menu/overwrite_title",
     "Menu/overwrite_message",
     {"Cancel", "Menu/cancel", "overwrite cancel"},
     {"Confirm", "Menu/confirm", "overwrite confirm"},
     true,
     false},
    {DZView::DeleteMap_Confirm_Panel,
     "Menu/delete_title",
     "Menu/delete_message",
     {"Cancel", "Menu/cancel", "delete map cancel"},
     {"Confirm", "Menu/delete", "delete map confirm"},
     true,
     true},
    {NCM::kEditorRecommendPanel,
     "Menu/editor_title",
     "Menu/editor_message",
     {"Cancel", "Menu/cancel", "Editor Recommand Cancel"},
     {"Confirm", "Menu/editor_go", "Editor Recommand Confirm"},
     false,
     true},
};
}  // namespace

// Lays every dialog out under one full-size holder that also carries the component. The
// confirmations come from the table; the upload, message and wait boards are built by hand because
// they differ in their buttons or change their text while shown.
MenuDialogs* MenuDialogs::Build(engine::GameObject* canvas, SceneKind kind) {
    auto* holder = PanelLayout::Cover(canvas, "Menu Dialogs")->gameObject();
    auto* dialogs = holder->AddComponent<MenuDialogs>();
    // Binding goes through this helper so that each bound view is also noted in _bound, the list
    // OnDestroy works from. A view bound past it would stay bound after the component is gone.
    auto bind = [dialogs](std::string_view category, std::string_view name, engine::GameObject* root,
                          std::function<void()> onShow = {}) {
        PanelView::BindIn(category, name, root, std::move(onShow));
        dialogs->_bound.emplace_back(std::string(category), std::string(name));
    };
    for (const ConfirmRow& row : kConfirmations) {
        // The game scene skips rows without `game`, the title scene those without `title_`. With
        // the table as it stands, the game builds the first four dialogs and the title builds the
        // delete confirmation and the editor recommendation.
        if (kind == SceneKind::Game ? !row.game : !row.title_) continue;
        engine::GameObject* frame =
            DialogLayout::Frame(holder, std::string(row.view), kConfirmSize, row.title);
        DialogLayout::Message(frame, row.message);
        DialogLayout::ButtonRow(frame, {row.cancel, row.confirm});
        bind("General", row.view, frame);
    }

    if (kind == SceneKind::Game) {
        engine::GameObject* done = DialogLayout::Frame(holder, std::string(DZView::UploadFinish_Confirm),
                                                       kConfirmSize, "Menu/uploaded_title");
        DialogLayout::Message(done, "Menu/uploaded_message");
        DialogLayout::ButtonRow(done, {{"Ok", "Menu/ok", "Upload Finish Confirm"}});
        bind("General", DZView::UploadFinish_Confirm, done);
    }

    // The message panel: a title, the text and a button that closes it (not while it waits).
    engine::GameObject* board =
        DialogLayout::Frame(holder, std::string(DZView::NetworkMessage_Panel), {820.f, 380.f}, "");
    // The frame above gets an empty title and the board a label of its own, because Update
    // rewrites this text while the game runs.
    dialogs->messageTitle = PanelLayout::Label(board, "Title", "", {0.5f, 1.f}, {0.f, -16.f}, {760.f, 56.f});
    dialogs->messageTitle->fontSize = 32.f;
    dialogs->messageText = PanelLayout::Label(board, "Text", "", {0.5f, 0.5f}, {0.f, 20.f}, {760.f, 140.f});
    auto ok = DialogLayout::ButtonRow(board, {{"Ok", "Menu/ok", ""}});
    // The button carries an empty event name; its work is done by this listener, which closes the
    // panel through NetworkMessagePanel.
    ok[0]->onClick.AddListener([] { NetworkMessagePanel::Hide(); });
    dialogs->messageOk = ok[0]->gameObject();
    bind("General", DZView::NetworkMessage_Panel, board);

    // The wait panel: a short text that hides itself after its time (0: stays).
    engine::GameObject* wait =
        PanelLayout::Element(holder, "WaitPanel", {0.5f, 0.f}, {0.f, 120.f}, {640.f, 80.f})->gameObject();
    wait->AddComponent<engine::ui::Image>()->color = {0.f, 0.f, 0.f, 0.75f};
    dialogs->waitText = PanelLayout::Label(wait, "Text", "", {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 64.f});
    auto* ref = dialogs;
    // Runs when the view is shown and starts the countdown that Update checks. It keeps a plain
    // pointer to the component, so the binding must not outlive it; OnDestroy removes it.
    bind(WaitPanel::kCategory, WaitPanel::kViewName, wait, [ref] {
        ref->_waitShownAt = engine::Time::time;
        ref->_waitShowCount = WaitPanel::ShowCount;
    });
    return dialogs;
}

// Copies the message and wait texts from their static fields every frame, so code that changes a
// text only has to set the field and needs no pointer to these labels.
void MenuDialogs::Update() {
    if (messageText) {
        messageTitle->text = NetworkMessagePanel::Title;
        messageText->text = NetworkMessagePanel::Text;
        // While a request is waiting the button is switched off, so the player cannot close the
        // message early.
        if (messageOk) messageOk->SetActive(!NetworkMessagePanel::Waiting);
    }
    if (waitText) waitText->text = WaitPanel::Text;
    // A negative start time means no countdown is running, and a WaitTime of 0 keeps the panel
    // open. The show count must still match the one noted at the start, so that a countdown from
    // an earlier show does not hide a newer text. Shown at 10.0 with a WaitTime of 2, the panel
    // hides in the first frame at 12.0 or later.
    if (_waitShownAt >= 0.f && WaitPanel::WaitTime > 0.f &&
        engine::Views::IsVisible(WaitPanel::kCategory, WaitPanel::kViewName) &&
        _waitShowCount == WaitPanel::ShowCount && engine::Time::time - _waitShownAt >= WaitPanel::WaitTime) {
        // Cleared so that one show leads to one hide; the next show sets it again.
        _waitShownAt = -1.f;
        engine::Views::Hide(WaitPanel::kCategory, WaitPanel::kViewName, false);
    }
}

// Unbinds the views noted during Build, which also drops the wait panel's callback into this
// object.
void MenuDialogs::OnDestroy() {
    for (const auto& [category, name] : _bound) PanelView::UnbindIn(category, name);
}

}  // namespace TamselPuzzle
