// The cloud map buttons.
#include "online/CloudMapButtonsUI.h"

#include <stdexcept>

#include "engine/ui/Image.h"
#include "online/CloudMainMenu.h"
#include "online/CloudMapManager.h"
#include "online/OnlineLayout.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Builds one row of like, bookmark and report buttons and sends each click to the screen that owns
// the row. The usage given to Build decides the receiver: CloudMapManager for the title,
// CloudMainMenu inside a level. The row sends no requests itself; the owner does that and reports
// the new state back through SetLike and SetBookMark.
CloudMapButtonsUI* CloudMapButtonsUI::Build(engine::GameObject* parent, CloudMapButtonsUsage usage,
                                            glm::vec2 anchor, glm::vec2 position) {
    engine::GameObject* row =
        PanelLayout::Element(parent, "Cloud Map Buttons", anchor, position, {420.f, 56.f})->gameObject();
    auto* ui = row->AddComponent<CloudMapButtonsUI>();
    ui->usage = usage;
    engine::Ref<CloudMapButtonsUI> self(ui);
    // Wraps a member function as a click handler that does nothing once the row is gone.
    auto call = [self](void (CloudMapButtonsUI::*f)()) {
        return [self, f] {
            if (self) (self.Get()->*f)();
        };
    };
    const glm::vec2 size{130.f, 52.f};
    ui->likeButton = OnlineLayout::Button(row, "Like", "MSG/like", {0.f, 0.5f}, {0.f, 0.f}, size,
                                          call(&CloudMapButtonsUI::OnClickLike));
    ui->bookmarkButton = OnlineLayout::Button(row, "Bookmark", "MSG/bookmark", {0.5f, 0.5f}, {0.f, 0.f}, size,
                                              call(&CloudMapButtonsUI::OnClickBookmark));
    OnlineLayout::Button(row, "Report", "MSG/report", {1.f, 0.5f}, {0.f, 0.f}, size,
                         call(&CloudMapButtonsUI::OnClickReport));
    // Has to follow the creation of both buttons, since the dots become their children.
    ui->MarkButtons();
    return ui;
}

void CloudMapButtonsUI::MarkButtons() {
    auto mark = [](engine::ui::Button* b) -> engine::GameObject* {
        if (!b) return nullptr;
        auto* m = PanelLayout::Element(b->gameObject(), "Checked", {1.f, 1.f}, {-4.f, -4.f}, {16.f, 16.f})
                      ->gameObject();
        m->AddComponent<engine::ui::Image>()->color = {0.95f, 0.45f, 0.4f, 1.f};
        m->SetActive(false);
        return m;
    };
    likeChecked = mark(likeButton.Get());
    bookmarkChecked = mark(bookmarkButton.Get());
}

// A liked map's button stops taking clicks, as a like cannot be taken back here. SetBookMark
// leaves its button active because a second click removes the bookmark.
void CloudMapButtonsUI::SetLike(bool like) {
    if (likeButton) likeButton->interactable = !like;
    if (likeChecked) likeChecked->SetActive(like);
}

void CloudMapButtonsUI::SetBookMark(bool bookmark) {
    if (bookmarkChecked) bookmarkChecked->SetActive(bookmark);
}

// Takes one handler for each possible owner and calls the one that fits the usage. If that owner
// has no living instance, the click is dropped.
void CloudMapButtonsUI::_dispatch(void (CloudMapManager::*title)(), void (CloudMainMenu::*inGame)()) {
    switch (usage) {
        case CloudMapButtonsUsage::Title:
            if (CloudMapManager::Inst) (CloudMapManager::Inst->*title)();
            return;
        case CloudMapButtonsUsage::InGameCloudPanel:
            if (CloudMainMenu::Inst) (CloudMainMenu::Inst->*inGame)();
            return;
    }
    // Both known usages return above, so only a value outside the enumeration gets here.
    throw std::invalid_argument("CloudMapButtonsUI: unknown usage");
}

void CloudMapButtonsUI::OnClickLike() {
    _dispatch(&CloudMapManager::OnTitleClickLike, &CloudMainMenu::OnClickLike);
}

void CloudMapButtonsUI::OnClickBookmark() {
    _dispatch(&CloudMapManager::OnTitleClickBookmark, &CloudMainMenu::OnClickBookmark);
}

void CloudMapButtonsUI::OnClickReport() {
    _dispatch(&CloudMapManager::OnTitleClickReport, &CloudMainMenu::OnClickReport);
}

}  // namespace TamselPuzzle
