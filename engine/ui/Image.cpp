// Drawing an image.
#include "engine/ui/Image.h"

#include <cstdint>

#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"

namespace engine::ui {

// Settles the tint first and returns early when it is fully transparent, then picks a texture: a
// handle set by code wins over the asset name. If neither yields one, the same rectangle is filled
// with the plain colour.
void Image::Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const {
    const ImU32 col = ctx.Color(color, alpha);
    if ((col & IM_COL32_A_MASK) == 0) return;
    // The rectangle's origin is its bottom-left corner, so its top edge is y + height.
    const ImVec2 topLeft = ctx.ToScreen({rect.x, rect.y + rect.height});
    const ImVec2 bottomRight = ctx.ToScreen({rect.x + rect.width, rect.y});
    unsigned tex = textureId;
    if (!tex && !texture.empty()) {
        if (Engine* eng = Engine::Inst(); eng && eng->renderer()) tex = eng->renderer()->TextureId(texture);
    }
    if (tex) {
        // The renderer uploads rows bottom first, so the image's top is at v = 1.
        ctx.list->AddImage(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)), topLeft,
                           bottomRight, {0.f, 1.f}, {1.f, 0.f}, col);
    } else {
        ctx.list->AddRectFilled(topLeft, bottomRight, col);
    }
}

}  // namespace engine::ui
