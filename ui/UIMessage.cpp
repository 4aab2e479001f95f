// One pop-up message (stand-in view).
#include "ui/UIMessage.h"

#include "engine/core/GameObject.h"
#include "engine/data/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "levels/MessageManager.h"
#include "ui/PanelLayout.h"

namespace TamselPuzzle {

// Makes only the widgets; no UIMessage component is added here. The "Text" child's name must stay
// as it is, because LateUpdate finds the label by it.
engine::GameObject* UIMessage::CreateView(const std::string& name, engine::Transform* parent) {
    auto* rt = engine::ui::RectTransform::Create(name, parent ? parent->gameObject() : nullptr);
    rt->anchorMin = rt->anchorMax = {0.f, 0.f};
    rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = {720.f, 48.f};
    auto* strip = rt->gameObject()->AddComponent<engine::ui::Image>();
    strip->color = {0.f, 0.f, 0.f, 0.7f};
    // The strip lets pointer input through to what lies below.
    strip->raycastTarget = false;
    auto* label = PanelLayout::Label(rt->gameObject(), "Text", "", {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 44.f});
    label->fontSize = 24.f;
    return rt->gameObject();
}

void UIMessage::LateUpdate() {
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    const glm::vec3 local = transform()->localPosition();
    const glm::vec2 anchor = MessageManager::Inst ? MessageManager::Inst->AnchoredPosition() : glm::vec2(0.f);
    rt->anchoredPosition = anchor + glm::vec2(local.x, local.y);
    // The term is looked up again on each call, so a language change shows at once; a term with no
    // translation is shown as it stands.
    if (engine::Transform* text = transform()->Find("Text"))
        if (auto* label = text->gameObject()->GetComponent<engine::ui::Text>())
            label->text = engine::Localization::TryGet(textTerm).value_or(textTerm);
}

void UIMessage::Start() {
    // A new message shows itself; one taken from the pool again is shown by the manager.
    if (!Used) Show();
}

void UIMessage::Show() {
    Used = true;
    visible = true;
    // Ends an earlier wait, so with a stay time of 1 a message shown again after 0.6 seconds stays
    // until 1.6.
    StopRoutine(stay_);
    // The message is passed as a parameter because the coroutine keeps its parameters, while
    // captures would die with the temporary lambda.
    stay_ = StartRoutine([](UIMessage* self) -> engine::Routine {
        co_await engine::RealSeconds(self->stayTime);
        self->visible = false;
        if (MessageManager::Inst)
            MessageManager::Inst->RemoveMessage(self->gameObject());
        else
            self->gameObject()->SetActive(false);
    }(this));
}

}  // namespace TamselPuzzle
