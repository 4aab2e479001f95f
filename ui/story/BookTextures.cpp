/*
 * Paints the book's page pictures in memory and hands them to the renderer. Draw lays down shaded
 * paper, a frame and marks chosen from the texture's name; PrintOn starts from such a plain page
 * and lays a 2D picture over it. Both give a page as the reader sees it, and ForQuad then
 * rearranges it for the mesh. Upload runs Draw and ForQuad for each name, once as a front and once
 * as a back. The painting helpers blend with what is already there, so the order of the calls
 * shapes the result.
 */
#include "ui/story/BookTextures.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/backend/Renderer.h"
#include "engine/core/Engine.h"

namespace TamselPuzzle {

namespace {

using engine::Image;

const glm::vec3 kPaperColour{0.94f, 0.89f, 0.77f};
const glm::vec3 kInkColour{0.35f, 0.26f, 0.17f};
// The chapters' colours, as the 2D pages use them.
const glm::vec3 kChapterColours[5] = {{0.85f, 0.3f, 0.25f},
                                      {0.25f, 0.55f, 0.85f},
                                      {0.3f, 0.7f, 0.35f},
                                      {0.9f, 0.65f, 0.2f},
                                      {0.6f, 0.35f, 0.75f}};

void Put(Image& img, int x, int y, glm::vec3 c) {
    // Pixels outside the image are dropped, so shapes may hang over the edge. Get has no such
    // check, and its callers test the position first.
    if (x < 0 || y < 0 || x >= img.Width() || y >= img.Height()) return;
    auto* p = &img.Pixels()[(static_cast<std::size_t>(y) * img.Width() + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::clamp(c.x, 0.f, 1.f) * 255.f);
    p[1] = static_cast<std::uint8_t>(std::clamp(c.y, 0.f, 1.f) * 255.f);
    p[2] = static_cast<std::uint8_t>(std::clamp(c.z, 0.f, 1.f) * 255.f);
    p[3] = 255;
}

glm::vec3 Get(const Image& img, int x, int y) {
    const auto* p = &img.Pixels()[(static_cast<std::size_t>(y) * img.Width() + x) * 4];
    return glm::vec3(p[0], p[1], p[2]) / 255.f;
}

// Blends a colour over a rectangle given in fractions of the page (y from the top).
void Fill(Image& img, float x0, float y0, float x1, float y1, glm::vec3 c, float alpha) {
    const int w = img.Width(), h = img.Height();
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y)
        for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x)
            if (x >= 0 && y >= 0 && x < w && y < h) Put(img, x, y, glm::mix(Get(img, x, y), c, alpha));
}

// A flat-topped hexagon centred at (cx, cy) with radius r, all in pixels.
void Hex(Image& img, float cx, float cy, float r, glm::vec3 c, float alpha) {
    // 0.866 is half the root of 3, the half height of a hexagon of radius 1. Each row away from
    // the centre loses 0.577 pixels a side: for r = 24 the half width falls from 24 to about 12 at
    // the top edge.
    const float h = r * 0.866f;
    for (int y = static_cast<int>(cy - h); y <= static_cast<int>(cy + h); ++y) {
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const float dx = std::fabs(static_cast<float>(x) - cx),
                        dy = std::fabs(static_cast<float>(y) - cy);
            if (dy <= h && dx <= r - dy * 0.577f && x >= 0 && y >= 0 && x < img.Width() && y < img.Height())
                Put(img, x, y, glm::mix(Get(img, x, y), c, alpha));
        }
    }
}

int ChapterOf(const std::string& name) {
    // Only the last character counts: a name ending in 7 gives 2, one ending in 5 gives 0, and a
    // name with no digit at its end gives 0 too. The result is a valid index into the five
    // colours.
    if (name.empty() || !std::isdigit(static_cast<unsigned char>(name.back()))) return 0;
    return (name.back() - '0') % 5;
}

bool Contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

}  // namespace

Image BookTextures::Draw(const std::string& name, bool leftPage) {
    Image img(kWidth, kHalfHeight);
    // Paper, darker towards the spine and a little at the outer edges.
    for (int y = 0; y < kHalfHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = static_cast<float>(x) / kWidth;
            // Measured from the spine on either page, so left and right pages are shaded as mirror
            // images.
            const float fromSpine = leftPage ? 1.f - u : u;
            const float v = static_cast<float>(y) / kHalfHeight;
            // Brightness is 0.78 at the spine and reaches full at 0.14 of the width.
            float shade = 0.78f + 0.22f * glm::smoothstep(0.f, 0.14f, fromSpine);
            shade *= 1.f - 0.05f * glm::smoothstep(0.9f, 1.f, fromSpine);
            // The second smoothstep has its edges reversed, so it grows towards the top as the
            // first does towards the foot. An outer corner ends at 0.95 * 0.96 = 0.912.
            shade *= 1.f - 0.04f * (glm::smoothstep(0.93f, 1.f, v) + glm::smoothstep(0.07f, 0.f, v));
            Put(img, x, y, kPaperColour * shade);
        }
    }
    // A thin ruled frame inside the margins.
    const float in = leftPage ? 0.06f : 0.1f, out = leftPage ? 0.9f : 0.94f;
    // The margin is 0.1 on the spine side and 0.06 on the outer side, for left and right pages
    // alike.
    Fill(img, in, 0.05f, out, 0.054f, kInkColour, 0.35f);
    Fill(img, in, 0.946f, out, 0.95f, kInkColour, 0.35f);
    Fill(img, in, 0.05f, in + 0.006f, 0.95f, kInkColour, 0.35f);
    Fill(img, out - 0.006f, 0.05f, out, 0.95f, kInkColour, 0.35f);
    const glm::vec3 colour = kChapterColours[ChapterOf(name)];
    if (Contains(name, "level_")) {
        // The chapter's colour in a band along the top, and a faint field of blocks below.
        Fill(img, in + 0.02f, 0.07f, out - 0.02f, 0.1f, colour, 0.55f);
        // Odd columns sit 0.042 lower, about half the row step of 0.085, which staggers the blocks
        // like a honeycomb.
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 7; ++col)
                Hex(img, (in + 0.07f + 0.11f * static_cast<float>(col)) * kWidth,
                    (0.2f + 0.085f * static_cast<float>(row) + (col % 2 ? 0.042f : 0.f)) * kHalfHeight, 24.f,
                    colour, 0.08f);
    } else if (Contains(name, "chapters_")) {
        // One mark for each chapter the picture stands for along the foot of the page.
        const int marks = Contains(name, "chapters_a") ? ChapterOf(name) + 2 : ChapterOf(name) + 3;
        // The count can pass the five colours: a last digit of 4 gives 4 + 3 = 7 marks, cut here
        // to 5 to stay inside the table.
        for (int k = 0; k < std::min(marks, 5); ++k)
            Hex(img, (in + 0.1f + 0.16f * static_cast<float>(k)) * kWidth, 0.88f * kHalfHeight, 18.f,
                kChapterColours[k], 0.7f);
        Fill(img, in + 0.02f, 0.07f, out - 0.02f, 0.085f, kInkColour, 0.25f);
    }
    return img;
}

Image BookTextures::PrintOn(const Image& print, bool leftPage) {
    Image page = Draw(kPaper, leftPage);
    for (int y = 0; y < page.Height(); ++y) {
        for (int x = 0; x < page.Width(); ++x) {
            // Nearest pixel, multiplied before dividing so that the index stays below the print's
            // size: from a print 4 wide to a page 8 wide, x = 7 reads column 3.
            const int sx = x * print.Width() / page.Width(), sy = y * print.Height() / page.Height();
            const auto* p = &print.Pixels()[(static_cast<std::size_t>(sy) * print.Width() + sx) * 4];
            // The print's colours come premultiplied by its alpha (UI blending into a clear texture).
            Put(page, x, y, Get(page, x, y) * (1.f - p[3] / 255.f) + glm::vec3(p[0], p[1], p[2]) / 255.f);
        }
    }
    return page;
}

Image BookTextures::ForQuad(const Image& page, bool back) {
    const int w = page.Width(), h = page.Height();
    // Twice the page's height, with the whole page in each half.
    Image out(w, h * 2);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // A left page is drawn with the spine at its last column. Mirroring moves it to column
            // 0, where a front has it: with w = 4, column 0 reads column 3.
            const int sx = back ? w - 1 - x : x;
            const auto* src = &page.Pixels()[(static_cast<std::size_t>(y) * w + sx) * 4];
            for (int half = 0; half < 2; ++half) {
                auto* dst = &out.Pixels()[(static_cast<std::size_t>(y + half * h) * w + x) * 4];
                std::copy_n(src, 4, dst);
            }
        }
    }
    return out;
}

void BookTextures::Upload(const std::vector<std::string>& names) {
    engine::Engine* eng = engine::Engine::Inst();
    engine::Renderer* renderer = eng ? eng->renderer() : nullptr;
    if (!renderer) return;
    std::vector<std::string> all = names;
    // Plain paper is uploaded with every list, since BookModel falls back to it for sides without
    // a picture.
    all.push_back(kPaper);
    for (const std::string& name : all) {
        if (name.empty()) continue;
        // A front lies right of the spine, a back (once turned) left of it.
        renderer->SetTexture(name, ForQuad(Draw(name, false), false));
        renderer->SetTexture(BackName(name), ForQuad(Draw(name, true), true));
    }
}

}  // namespace TamselPuzzle
