// Badge faces and the limit panel's opener.
#include "ui/ResourceNumberButton.h"

#include <string>

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/LevelManager.h"
#include "ui/Localize.h"
#include "ui/NumLimitPanel.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

namespace {
// Decides both what ShownNumber counts and whether a click opens the limit panel, so the two
// change together when test mode starts or ends.
bool EditingLimits() {
    return LevelManager::IsEditorMode() && !EditorCore::TestMode;
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool on) {
    // Skips objects already in the wanted state, as a badge outside a scroll view comes through
    // here every frame from Update.
    if (o && o->activeSelf() != on) o->SetActive(on);
}
int CountOf(const LevelManager::IntTable& t, ResType type) {
    const int* v = t.Find(type);
    // A resource without an entry in the table counts as 0.
    return v ? *v : 0;
}
}  // namespace

ResourceNumberButton* ResourceNumberButton::Build(engine::GameObject* toolButton, ResType type) {
    // The offset of {6, 6} pushes the badge 6 units past the tool button's corner, to the right
    // and up.
    engine::GameObject* go =
        PanelLayout::Element(toolButton, "Res Num Btn", {1.f, 1.f}, {6.f, 6.f}, {40.f, 40.f})->gameObject();
    go->AddComponent<engine::ui::Image>()->color = {0.95f, 0.85f, 0.3f, 1.f};
    auto* badge = go->AddComponent<ResourceNumberButton>();
    badge->resourceType = type;
    badge->toolButton = toolButton;
    badge->_btn = go->AddComponent<engine::ui::Button>();
    // The raw pointer is captured because the Button sits on the same object as the badge.
    badge->_btn->onClick.AddListener([badge] { badge->OnClick(); });
    // Makes one face covering the badge. A null term leaves out the text; the number face uses
    // this and gets numberLabel instead, whose text is a count and not a term.
    auto face = [go](const char* name, const char* term, glm::vec4 colour) {
        engine::GameObject* f = PanelLayout::Cover(go, name)->gameObject();
        f->AddComponent<engine::ui::Image>()->color = colour;
        // Lets clicks through to the badge's own Button.
        f->GetComponent<engine::ui::Image>()->raycastTarget = false;
        if (term) {
            auto* text = PanelLayout::Cover(f, "Text")->gameObject()->AddComponent<engine::ui::Text>();
            text->fontSize = 26.f;
            text->color = {0.1f, 0.1f, 0.1f, 1.f};
            text->alignment = engine::ui::TextAnchor::MiddleCenter;
            text->gameObject()->AddComponent<Localize>()->SetTerm(term);
        }
        return f;
    };
    badge->imageDisableObject = face("Disabled", "Editor/badge_disabled", {0.55f, 0.55f, 0.55f, 1.f});
    badge->imageInfiniteObject = face("Infinite", "Editor/badge_infinite", {0.95f, 0.85f, 0.3f, 1.f});
    badge->imageNumberObject = face("Number", nullptr, {0.95f, 0.85f, 0.3f, 1.f});
    badge->numberLabel = PanelLayout::Label(badge->imageNumberObject.Get(), "Label", "", {0.5f, 0.5f},
                                            {0.f, 0.f}, {40.f, 40.f});
    badge->numberLabel->color = {0.1f, 0.1f, 0.1f, 1.f};
    return badge;
}

void ResourceNumberButton::Start() {
    // Outside a scroll view the badge starts hidden, and Update then places it and shows it once
    // its tool button is active.
    if (InScrollView)
        UpdateState();
    else
        Hide();
}

void ResourceNumberButton::Update() {
    if (!InScrollView && toolButton && toolButton->activeInHierarchy()) SnapToToolButtonPos();
}

int ResourceNumberButton::ShownNumber(ResType type) {
    const int limit = LevelManager::GetResourceLimit(type);
    if (EditingLimits()) return limit;
    // What is left to place: with a limit of 5, a StartRes count of 2 and a CurrRes count of 4,
    // the badge shows 3.
    return limit + CountOf(LevelManager::StartRes, type) - CountOf(LevelManager::CurrRes, type);
}

void ResourceNumberButton::UpdateState() {
    const bool usable = LevelManager::GetUsableRes(resourceType);
    const int limit = LevelManager::GetResourceLimit(resourceType);
    // At most one flag ends up true. A usable resource with limit 0 or less is infinite, with
    // limit 3 it shows a number. An unusable one shows the disabled face in editor mode, test mode
    // included, and no face otherwise.
    bool disabled = false, infinite = false, number = false;
    if (usable) {
        infinite = limit <= 0;
        number = limit > 0;
    } else if (LevelManager::IsEditorMode()) {
        disabled = true;
    }
    SetActive(imageDisableObject, disabled);
    SetActive(imageInfiniteObject, infinite);
    SetActive(imageNumberObject, number);
    if (numberLabel && number) numberLabel->text = std::to_string(ShownNumber(resourceType));
}

void ResourceNumberButton::Show() {
    UpdateState();
    if (_btn) _btn->SetEnabled(true);
}

void ResourceNumberButton::Hide() {
    transform()->SetLocalScale(glm::vec3(1.f));
    SetActive(imageDisableObject, false);
    SetActive(imageInfiniteObject, false);
    SetActive(imageNumberObject, false);
    // Without this the badge could still be clicked while its faces are hidden.
    if (_btn) _btn->SetEnabled(false);
}

void ResourceNumberButton::SnapToToolButtonPos() {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    auto* tool = toolButton ? toolButton->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rt || !tool) return;
    const engine::ui::UiRect r = tool->canvasRect();
    // The tool button's centre, shifted by 16 both ways: a rectangle at (100, 50) of 80 by 60 has
    // its centre at (140, 80), so the badge goes to (156, 96).
    rt->anchoredPosition = glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f) + glm::vec2(16.f, 16.f);
    // A negative height hides the badge, as does an inactive tool button.
    if (rt->anchoredPosition.y >= 0.f && toolButton->activeInHierarchy())
        Show();
    else
        Hide();
}

void ResourceNumberButton::OnClick() {
    if (EditingLimits()) NumLimitPanel::Show(this);
}

}  // namespace TamselPuzzle
