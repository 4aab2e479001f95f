// Measuring and drawing labels.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cfloat>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {
// The window's font, once its atlas holds glyphs; null headless.
ImFont* LoadedFont() {
    // Asking for the IO without a context would fail, so this test comes first.
    if (!ImGui::GetCurrentContext()) return nullptr;
    ImFontAtlas* atlas = ImGui::GetIO().Fonts;
    if (atlas->Fonts.Size == 0) return nullptr;
    if (!atlas->IsBuilt()) atlas->Build();
    return atlas->IsBuilt() ? atlas->Fonts[0] : nullptr;
}

// Serves the headless estimate: a code point in these ranges takes a full font size, others half.
// The first comparison settles everything below 0x1100 at once.
bool IsWide(char32_t c) {
    return c >= 0x1100 && (c <= 0x115F || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000);
}

// Width of one code point at a font size: the font's advance, or the headless estimate.
float CharWidth(ImFont* font, char32_t c, float fontSize) {
    // Advances are stored for the font's own size and scale linearly: 10 at size 20 becomes 20 at
    // size 40.
    if (font) return font->GetCharAdvance(static_cast<ImWchar>(c)) * fontSize / font->FontSize;
    return fontSize * (IsWide(c) ? 1.f : 0.5f);
}

}  // namespace

// Fills each line greedily, one code point at a time, breaking at '\n' or before the character
// that would cross wrapWidth; 0 or less turns wrapping off. The closing flush is unconditional, so
// empty text gives one empty line and a trailing '\n' adds one.
std::vector<std::string> Text::Lines(const std::string& text, float fontSize, float wrapWidth) {
    ImFont* font = LoadedFont();
    std::vector<std::string> out;
    std::u32string line;
    float width = 0.f;
    auto flush = [&] {
        out.push_back(Utf8::Encode(line));
        line.clear();
        width = 0.f;
    };
    for (char32_t c : Utf8::Decode(text)) {
        if (c == U'\n') {
            flush();
            continue;
        }
        const float w = CharWidth(font, c, fontSize);
        // The empty-line test lets a character wider than the whole width stand on its own line
        // instead of leaving a blank one before it.
        if (wrapWidth > 0.f && width + w > wrapWidth && !line.empty()) {
            // Back to the last space when the line has one; the word moves down whole.
            const std::size_t space = line.find_last_of(U' ');
            // When c is itself a space the word before it is complete and stays. A space at index
            // 0 is no break point, as it would leave an empty line.
            if (c != U' ' && space != std::u32string::npos && space > 0) {
                // At 10 per character and a width of 50, "ab cde" overflows at 'e': "ab" is
                // flushed, "cd" is carried down, and 'e' joins it.
                std::u32string rest = line.substr(space + 1);
                line.resize(space);
                flush();
                line = rest;
                // flush set the width to 0, so the carried word has to be measured again.
                for (char32_t r : line) width += CharWidth(font, r, fontSize);
            } else {
                flush();
            }
            if (c == U' ') continue;  // a space at a break takes no room
        }
        line += c;
        width += w;
    }
    flush();
    return out;
}

glm::vec2 Text::Measure(const std::string& text, float fontSize, float wrapWidth) {
    // Needed because Lines would return one empty line here and give empty text a height.
    if (text.empty()) return {0.f, 0.f};
    ImFont* font = LoadedFont();
    float width = 0.f;
    const std::vector<std::string> lines = Lines(text, fontSize, wrapWidth);
    for (const std::string& line : lines) {
        float w = 0.f;
        for (char32_t c : Utf8::Decode(line)) w += CharWidth(font, c, fontSize);
        width = std::max(width, w);
    }
    // The widest line by one font size per line, the same line step Draw uses.
    return {width, fontSize * static_cast<float>(lines.size())};
}

glm::vec2 Text::preferredSize() const {
    if (!wrap) return Measure(text, fontSize);
    const RectTransform* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    // With no rectangle the width is 0, which Lines takes as no wrapping.
    return Measure(text, fontSize, rt ? rt->size().x : 0.f);
}

void Text::Draw(const DrawContext& ctx, const UiRect& rect, float alpha) const {
    const ImU32 col = ctx.Color(color, alpha);
    ImFont* font = LoadedFont();
    // Without a font nothing is drawn, although Measure still gives an estimate.
    if (text.empty() || !font || (col & IM_COL32_A_MASK) == 0) return;
    // Lines are broken in canvas units but placed in pixels, so the size is converted once here.
    const float pixels = fontSize * ctx.pointsPerUnit;
    const glm::vec2 f = AnchorFraction(alignment);
    const ImVec2 box0 = ctx.ToScreen({rect.x, rect.y + rect.height});
    const ImVec2 box1 = ctx.ToScreen({rect.x + rect.width, rect.y});
    // Line by line, so every line takes the horizontal alignment.
    const std::vector<std::string> lines = Lines(text, fontSize, wrap ? rect.width : 0.f);
    const float whole = pixels * static_cast<float>(lines.size());
    // Screen y runs down from box0, the top: two 20-pixel lines in a 100-pixel box at fraction 0.5
    // start 30 below it. Text taller than the box makes the spare room negative and, at that
    // fraction, spills out equally at both ends.
    float y = box0.y + (box1.y - box0.y - whole) * f.y;
    for (const std::string& line : lines) {
        const char* p = line.data();
        const char* eol = p + line.size();
        // No width limit and no wrap, because the breaks were already chosen by Lines.
        const float w = font->CalcTextSizeA(pixels, FLT_MAX, 0.f, p, eol).x;
        const float x = box0.x + (box1.x - box0.x - w) * f.x;
        ctx.list->AddText(font, pixels, {x, y}, col, p, eol);
        y += pixels;
    }
}

}  // namespace engine::ui
