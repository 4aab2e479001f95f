/*
 * Copies the anchor pair for the current orientation onto the object's RectTransform, counting as
 * landscape when no anti-addiction system exists yet.
 */
#include "platform/antiaddiction/AntiUIAutoFix.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/antiaddiction/AntiAddictionSystem.h"

namespace OrvelGame::AntiAddiction {

void AntiUIAutoFix::UpdateSize() {
    const AntiAddictionSystem* system = AntiAddictionSystem::Existing();
    isHorizontal = !system || system->IsLandscape();
    auto* rt = gameObject()->GetComponent<engine::ui::RectTransform>();
    // isHorizontal is already updated by now, even for an object without a RectTransform.
    if (!rt) return;
    const AnchorData& d = isHorizontal ? horizontalData : verticalData;
    rt->anchorMin = d.anchorMin;
    rt->anchorMax = d.anchorMax;
}

}  // namespace OrvelGame::AntiAddiction
