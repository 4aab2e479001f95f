// The upload confirmation.
#include "ui/UploadPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "levels/SystemTool.h"
#include "ui/DialogLayout.h"
#include "ui/MapThumb.h"
#include "ui/PanelLayout.h"
#include "ui/PanelView.h"

namespace TamselPuzzle {

namespace {
constexpr glm::vec4 kStarOn{0.95f, 0.75f, 0.25f, 1.f};
constexpr glm::vec4 kStarOff{0.3f, 0.3f, 0.34f, 1.f};
}  // namespace

UploadPanel* UploadPanel::Build(engine::GameObject* canvas) {
    auto* holder = PanelLayout::Cover(canvas, "Upload Panel Holder")->gameObject();
    auto* panel = holder->AddComponent<UploadPanel>();
    engine::GameObject* frame = DialogLayout::Frame(holder, kViewName, {1100.f, 760.f}, "Menu/upload_title");
    panel->screenShot = PanelLayout::Element(frame, "Screenshot", {0.f, 1.f}, {40.f, -100.f}, {480.f, 270.f})
                            ->gameObject()
                            ->AddComponent<engine::ui::Image>();
    panel->titleText =
        PanelLayout::Label(frame, "Title Text", "", {1.f, 1.f}, {-40.f, -100.f}, {500.f, 56.f});
    panel->titleText->fontSize = 30.f;
    panel->descText = PanelLayout::Label(frame, "Desc Text", "", {1.f, 1.f}, {-40.f, -170.f}, {500.f, 200.f});
    panel->descText->alignment = engine::ui::TextAnchor::UpperLeft;
    PanelLayout::Label(frame, "Difficulty", DialogLayout::Term("Menu/difficulty"), {0.f, 0.f}, {40.f, 150.f},
                       {240.f, 64.f});
    // Levels run from 1 to 5, with the stars at x 300, 380 and so on to 620. Each listener
    // captures its own level by value, and the images are added in level order, which SetDif
    // relies on.
    for (int level = 1; level <= kDifficulties; ++level) {
        auto* star =
            PanelLayout::MakeButton(frame, "Difficulty " + std::to_string(level), "", "", {0.f, 0.f},
                                    {300.f + static_cast<float>(level - 1) * 80.f, 150.f}, {64.f, 64.f});
        star->onClick.AddListener([level] { SetDif(level); });
        panel->difImages.emplace_back(star->gameObject()->GetComponent<engine::ui::Image>());
    }
    // The buttons come back in the order listed, so row[0] cancels and row[1] uploads.
    auto row = DialogLayout::ButtonRow(frame, {{"Cancel", "Menu/cancel", ""}, {"Upload", "Menu/upload", ""}});
    row[0]->onClick.AddListener([] { OnCancelUploadButton(); });
    row[1]->onClick.AddListener([] { OnConfirmUploadButton(); });
    panel->_bound = true;
    // Each showing puts the difficulty back to 2, whatever was picked before.
    PanelView::Bind(kViewName, frame, [panel] { panel->OnShow(); });
    SetDif(2);
    return panel;
}

// Only the current instance clears Inst and unbinds, so an older panel destroyed late leaves its
// successor's view registered.
void UploadPanel::OnDestroy() {
    if (Inst != this) return;
    Inst = nullptr;
    if (_bound) PanelView::Unbind(kViewName);
}

void UploadPanel::SetInfo(const std::string& title, const std::string& desc,
                          const std::optional<SaveTexture>& scrShot) {
    Title = title;
    Desc = desc;
    ScrShot = scrShot;
    // The statics above are already stored, so the info is kept even when no panel exists.
    if (!Inst) return;
    if (Inst->titleText) Inst->titleText->text = title;
    if (Inst->descText) Inst->descText->text = desc;
    MapThumb::ShowPicture(Inst->screenShot.Get(), scrShot);
}

// The level is stored with or without a panel. Level 2 lights images 0 and 1 and dims the other
// three; level 0 would light none.
void UploadPanel::SetDif(int level) {
    LevelManager::Difficult = level;
    if (!Inst) return;
    for (std::size_t i = 0; i < Inst->difImages.size(); ++i)
        if (Inst->difImages[i])
            Inst->difImages[i]->color = level >= static_cast<int>(i) + 1 ? kStarOn : kStarOff;
}

// Only starts the upload; unlike cancelling, it does not hide the view itself.
void UploadPanel::OnConfirmUploadButton() {
    SystemTool::UploadCurrentMap();
}

}  // namespace TamselPuzzle
