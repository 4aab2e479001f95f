// Inherited group settings.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
// Calls fn on each enabled group from the object upwards, until one ignores its parents.
template <typename Fn>
void EachGroup(const GameObject* obj, Fn fn) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float a = 1.f;
    EachGroup(obj, [&](const CanvasGroup& g) { a *= std::clamp(g.alpha, 0.f, 1.f); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* obj) {
    bool on = true;
    EachGroup(obj, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* obj) {
    bool on = true;
    EachGroup(obj, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine::ui
