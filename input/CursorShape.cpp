// Cursor triangles and their rasterisation.
#include "input/CursorShape.h"

#include <algorithm>
#include <cmath>

namespace TamselPuzzle {
namespace {
using Tri = CursorShape::Triangle;
// Describes each cursor as a list of coloured triangles in a square of Size units, with y running
// down, and can paint that list into an image. Triangles puts the arrow first and then adds the
// sign for the type; CursorGraphic draws the list directly, while Render samples it pixel by
// pixel. List order is paint order in both, so a part added later covers earlier ones. Colours run
// from 0 to 1 and become bytes only in Render.
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kGreen{0.2f, 0.75f, 0.3f, 1.f};
constexpr glm::vec4 kRed{0.85f, 0.2f, 0.2f, 1.f};
constexpr glm::vec4 kBlue{0.25f, 0.5f, 0.9f, 1.f};
constexpr glm::vec4 kOrange{0.95f, 0.6f, 0.15f, 1.f};
constexpr glm::vec4 kBrown{0.55f, 0.35f, 0.2f, 1.f};

void Rect(std::vector<Tri>& out, glm::vec2 min, glm::vec2 max, glm::vec4 c) {
    // The two halves share the diagonal from min to max, which leaves no gap between them.
    out.push_back({min, {max.x, min.y}, max, c});
    out.push_back({min, max, {min.x, max.y}, c});
}
// A bar from p to q, `w` wide.
void Bar(std::vector<Tri>& out, glm::vec2 p, glm::vec2 q, float w, glm::vec4 c) {
    glm::vec2 d = q - p;
    // The unit normal scaled to half the width: a bar from (0, 0) to (10, 0) with width 4 gets (0,
    // 2) and covers y from -2 to 2. The two ends must differ, because a zero vector has no
    // direction to normalise.
    const glm::vec2 n = glm::normalize(glm::vec2(-d.y, d.x)) * (w * 0.5f);
    out.push_back({p + n, q + n, q - n, c});
    out.push_back({p + n, q - n, p - n, c});
}
// The sign tells on which side of the line from a to b the point lies: with a (0, 0) and b (4, 0),
// the point (1, 2) gives 8 and (1, -2) gives -8.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
bool Inside(const Tri& t, glm::vec2 p) {
    const float d1 = Cross(t.a, t.b, p), d2 = Cross(t.b, t.c, p), d3 = Cross(t.c, t.a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    // Inside means that the signs do not mix, so either winding works and a point on an edge
    // counts as inside.
    return !(neg && pos);
}
}  // namespace

std::vector<CursorShape::Triangle> CursorShape::Triangles(CursorType type) {
    std::vector<Tri> t;
    // The arrow: a head and a short tail.
    t.push_back({{1.f, 1.f}, {1.f, 19.f}, {13.f, 13.f}, kWhite});
    Bar(t, {5.f, 12.f}, {10.f, 21.f}, 3.5f, kWhite);
    const glm::vec2 o{22.f, 22.f};  // the sign's centre
    // There is no default branch: a type without a case keeps the plain arrow.
    switch (type) {
        case CursorType::Normal:
            break;
        case CursorType::Add:
            Rect(t, o + glm::vec2(-7.f, -2.f), o + glm::vec2(7.f, 2.f), kGreen);
            Rect(t, o + glm::vec2(-2.f, -7.f), o + glm::vec2(2.f, 7.f), kGreen);
            break;
        case CursorType::Delete:
            Bar(t, o + glm::vec2(-6.f, -6.f), o + glm::vec2(6.f, 6.f), 4.f, kRed);
            Bar(t, o + glm::vec2(-6.f, 6.f), o + glm::vec2(6.f, -6.f), 4.f, kRed);
            break;
        case CursorType::Up:
            t.push_back({o + glm::vec2(0.f, -8.f), o + glm::vec2(7.f, 2.f), o + glm::vec2(-7.f, 2.f), kBlue});
            Rect(t, o + glm::vec2(-2.5f, 2.f), o + glm::vec2(2.5f, 8.f), kBlue);
            break;
        case CursorType::Down:
            t.push_back(
                {o + glm::vec2(0.f, 8.f), o + glm::vec2(-7.f, -2.f), o + glm::vec2(7.f, -2.f), kBlue});
            Rect(t, o + glm::vec2(-2.5f, -8.f), o + glm::vec2(2.5f, -2.f), kBlue);
            break;
        case CursorType::Move:
        case CursorType::CameraMove: {
            // Both types share one shape and differ only in colour.
            const glm::vec4 c = type == CursorType::Move ? kOrange : kBlue;
            Rect(t, o + glm::vec2(-6.f, -1.5f), o + glm::vec2(6.f, 1.5f), c);
            Rect(t, o + glm::vec2(-1.5f, -6.f), o + glm::vec2(1.5f, 6.f), c);
            for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
                const glm::vec2 side{-d.y, d.x};
                // For d (1, 0) the side is (0, 1), so the tip lies 9 units out and the base runs
                // from (5, 3.5) to (5, -3.5), overlapping the end of the bar at 6.
                t.push_back({o + d * 9.f, o + d * 5.f + side * 3.5f, o + d * 5.f - side * 3.5f, c});
            }
            break;
        }
        case CursorType::CameraRotate:
            for (int i = 0; i < 6; ++i) {  // an open ring with an arrow head at its end
                // Six steps of 0.8 run from 0.5 to 5.3 radians, which leaves about 1.48 radians of
                // the circle open. Each bar starts where the last one ended.
                const float a0 = 0.5f + i * 0.8f, a1 = a0 + 0.8f;
                Bar(t, o + 6.f * glm::vec2(std::cos(a0), std::sin(a0)),
                    o + 6.f * glm::vec2(std::cos(a1), std::sin(a1)), 2.5f, kBlue);
            }
            t.push_back({o + glm::vec2(6.f, -6.f), o + glm::vec2(10.f, 0.f), o + glm::vec2(2.f, 0.f), kBlue});
            break;
        case CursorType::CameraZoom:
            Rect(t, o + glm::vec2(-5.f, -5.f), o + glm::vec2(5.f, 5.f), kBlue);
            Bar(t, o + glm::vec2(4.f, 4.f), o + glm::vec2(9.f, 9.f), 3.f, kBlue);
            break;
        case CursorType::DrawTrack:
            Bar(t, o + glm::vec2(-8.f, -3.f), o + glm::vec2(8.f, -3.f), 2.f, kBrown);
            Bar(t, o + glm::vec2(-8.f, 3.f), o + glm::vec2(8.f, 3.f), 2.f, kBrown);
            // Four cross pieces, 2 units wide with gaps of 2 units between them, laid over the two
            // long bars.
            for (float x : {-6.f, -2.f, 2.f, 6.f})
                Rect(t, o + glm::vec2(x - 1.f, -6.f), o + glm::vec2(x + 1.f, 6.f), kBrown);
            break;
        case CursorType::Mark:
            Bar(t, o + glm::vec2(-7.f, 0.f), o + glm::vec2(-2.f, 6.f), 3.5f, kGreen);
            Bar(t, o + glm::vec2(-2.f, 6.f), o + glm::vec2(8.f, -7.f), 3.5f, kGreen);
            break;
        case CursorType::UnMark:
            Bar(t, o + glm::vec2(-7.f, 0.f), o + glm::vec2(-2.f, 6.f), 3.5f, kOrange);
            Bar(t, o + glm::vec2(-2.f, 6.f), o + glm::vec2(8.f, -7.f), 3.5f, kOrange);
            // Added last so that the red stroke lies over the two orange ones.
            Bar(t, o + glm::vec2(-8.f, -8.f), o + glm::vec2(8.f, 8.f), 2.f, kRed);
            break;
    }
    return t;
}

// The arrow's tip is the vertex (1, 1) for each type, so changing the type does not shift the
// point that clicks.
glm::ivec2 CursorShape::HotSpot(CursorType) {
    return {1, 1};
}

engine::Image CursorShape::Render(CursorType type) {
    const std::vector<Tri> tris = Triangles(type);
    engine::Image img(Size, Size);
    auto& px = img.Pixels();
    // Finds the topmost triangle over a pixel, or null. The pointer leads into `tris`, which must
    // not change while it is in use.
    auto hit = [&](int x, int y) -> const Tri* {
        // Samples the centre of the pixel, not its corner.
        const glm::vec2 p{x + 0.5f, y + 0.5f};
        const Tri* found = nullptr;
        for (const Tri& t : tris)
            if (Inside(t, p)) found = &t;  // later triangles lie on top
        return found;
    };
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Pixels lie row by row with four bytes each: x 3, y 2 starts at byte (2 * Size + 3) *
            // 4.
            std::uint8_t* p = &px[static_cast<std::size_t>((y * Size + x) * 4)];
            if (const Tri* t = hit(x, y)) {
                // Rounds to the nearest byte: 0.75 becomes 191, from 191.25.
                for (int k = 0; k < 4; ++k)
                    p[k] = static_cast<std::uint8_t>(std::lround(t->color[k] * 255.f));
                continue;
            }
            // A dark rim one pixel wide keeps the cursor readable on light blocks.
            bool rim = false;
            // Looks at the pixel's neighbours, diagonals included, and stops at the first one that
            // is covered. The pixel itself is known to be empty here.
            for (int dy = -1; dy <= 1 && !rim; ++dy)
                for (int dx = -1; dx <= 1 && !rim; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // The bounds are tested before the shape, so parts lying outside the image
                    // cast no rim into it.
                    rim = nx >= 0 && ny >= 0 && nx < Size && ny < Size && hit(nx, ny);
                }
            p[0] = p[1] = p[2] = 20;
            // Rim and background share the dark colour; only alpha tells them apart.
            p[3] = rim ? 255 : 0;
        }
    }
    return img;
}

}  // namespace TamselPuzzle
