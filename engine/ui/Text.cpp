// Measuring and drawing labels.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cfloat>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {
// The window's font, once its atlas holds glyphs; null headless.
ImFont* LoadedFont() {
    if (!ImGui::GetCurrentContext()) return nullptr;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (atlas->Fonts.Size == 0) return nullptr;
    if (!atlas->IsBuilt()) atlas->Build();
    return atlas->IsBuilt() ? atlas->Fonts[0] : nullptr;
}

bool IsWide(char32_t c) {
    return c >= 0x1100 && (c <= 0x115F || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000);
}
}  // namespace

glm::vec2 Text::Measure(const std::string& text, float fontSize) {
    if (text.empty()) return {0.f, 0.f};
    if (ImFont* font = LoadedFont()) {
        const ImVec2 s = font->CalcTextSizeA(fontSize, FLT_MAX, 0.f, text.data(), text.data() + text.size());
        return {s.x, s.y};
    }
    float width = 0.f, line = 0.f;
    int lines = 1;
    for (char32_t c : Utf8::Decode(text)) {
        if (c == U'\n') {
            width = std::max(width, line);
            line = 0.f;
            ++lines;
            continue;
        }
        line += fontSize * (IsWide(c) ? 1.f : 0.5f);
    }
    return {std::max(width, line), fontSize * static_cast<float>(lines)};
}

void Text::Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const {
    const ImU32 col = ctx.Color(color, alpha);
    ImFont* font = LoadedFont();
    if (text.empty() || !font || (col & IM_COL32_A_MASK) == 0) return;
    const float pixels = fontSize * ctx.pointsPerUnit;
    const glm::vec2 f = AnchorFraction(alignment);
    const ImVec2 box0 = ctx.ToScreen({rect.x, rect.y + rect.height});
    const ImVec2 box1 = ctx.ToScreen({rect.x + rect.width, rect.y});
    const ImVec2 whole = font->CalcTextSizeA(pixels, FLT_MAX, 0.f, text.data(), text.data() + text.size());
    float y = box0.y + (box1.y - box0.y - whole.y) * f.y;
    // Line by line, so every line takes the horizontal alignment.
    const char* p = text.data();
    const char* end = p + text.size();
    while (p <= end) {
        const char* eol = std::find(p, end, '\n');
        const float w = font->CalcTextSizeA(pixels, FLT_MAX, 0.f, p, eol).x;
        const float x = box0.x + (box1.x - box0.x - w) * f.x;
        ctx.list->AddText(font, pixels, {x, y}, col, p, eol);
        y += pixels;
        p = eol + 1;
    }
}

}  // namespace engine::ui
