/*
 * Paints a map record into an image pixel by pixel, without a renderer. Draw first turns the
 * visible blocks into coloured cells and the starting objects into marks, all placed in the map's
 * local plane. It then fits the cells' bounds into the image and, for each pixel, looks up the
 * nearest cell and the marks lying over it. Pixels outside the field stay transparent.
 */
#include "ui/story/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "levels/save/GameSaveData.h"
#include "world/hex/HexCalculator.h"

namespace TamselPuzzle {

namespace {

struct Cell {
    glm::vec2 centre;  // in the map's local plane
    glm::vec4 colour;
};

struct Mark {
    glm::vec2 centre;
    float size;  // in cell spacings
    glm::vec4 colour;
    bool round;
};

glm::vec2 CentreOf(const IntVector2& c) {
    const glm::vec3 p = HexMapTools::HexCalculator().HexToLocalPosition({c.x, c.y});
    return {p.x, p.y};
}

glm::vec4 GroundColour(EnvType env) {
    switch (env) {
        case EnvType::Sand:
            return {0.86f, 0.76f, 0.5f, 1.f};
        case EnvType::Snow:
            return {0.88f, 0.91f, 0.95f, 1.f};
        default:
            return {0.52f, 0.7f, 0.38f, 1.f};
    }
}

// A steady colour for each kind of building, so one kind looks the same in every picture.
glm::vec4 BuildingColour(const std::string& kind) {
    static const glm::vec4 palette[] = {{0.85f, 0.3f, 0.25f, 1.f}, {0.25f, 0.5f, 0.85f, 1.f},
                                        {0.95f, 0.75f, 0.2f, 1.f}, {0.6f, 0.35f, 0.75f, 1.f},
                                        {0.2f, 0.65f, 0.65f, 1.f}, {0.9f, 0.5f, 0.7f, 1.f}};
    // The hash is computed here because std::hash may give other values under another standard
    // library, which would change the colours. Unsigned overflow wraps, so the result is well
    // defined, and the cast keeps a signed char from spreading its sign bits.
    unsigned h = 2166136261u;
    for (char ch : kind) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return palette[h % std::size(palette)];
}

}  // namespace

engine::Image LevelPicture::Draw(const GameSaveData& map, int width, int height) {
    engine::Image img(std::max(width, 1), std::max(height, 1));
    std::vector<Cell> cells;
    auto hidden = [&](const IntVector2& c) {
        return std::find(map.InvisibleBlocks.begin(), map.InvisibleBlocks.end(), c) !=
               map.InvisibleBlocks.end();
    };
    for (const IntVector2& c : map.Blocks) {
        if (hidden(c)) continue;
        int level = 0;
        map.Levels.TryGetValue(c, level);
        bool water = false;
        // Coordinates and type ids are parallel lists; stopping at the shorter one keeps both
        // indexes in range.
        for (std::size_t i = 0; i < map.BlockTypeCoords.size() && i < map.BlockTypeId.size(); ++i)
            water = water || (map.BlockTypeCoords[i] == c && map.BlockTypeId[i] == 1);
        glm::vec4 colour = water ? glm::vec4(0.35f, 0.6f, 0.85f, 1.f) : GroundColour(map.envType);
        // Higher ground is brighter: level 0 gives a factor of 0.85, level 1 gives 0.97 and level
        // 2 gives 1.09. Channels pushed above 1 are clamped when the pixel is written.
        if (!water) colour = glm::vec4(glm::vec3(colour) * (0.85f + 0.12f * static_cast<float>(level)), 1.f);
        cells.push_back({CentreOf(c), colour});
    }
    // Without a cell the bounds below would stay at their inverted start values, so the image is
    // returned unpainted.
    if (cells.empty()) return img;

    // The order of these lists matters: where marks overlap, the one added last is seen, so trains
    // cover buildings and tracks.
    std::vector<Mark> marks;
    for (const GameSaveAttachObjectData& o : map.AttachObjects) {
        if (o.IsInSolution) continue;
        const bool track = o.ObjectType.value_or("") == "Route";
        marks.push_back({CentreOf(o.Coords), track ? 0.3f : 0.42f,
                         track ? glm::vec4(0.42f, 0.28f, 0.16f, 1.f) : glm::vec4(0.7f, 0.4f, 0.3f, 1.f),
                         track});
    }
    for (const GameSaveFactoryData& f : map.Factories)
        if (!f.IsInSolution)
            marks.push_back({CentreOf(f.Coords), 0.62f, BuildingColour(f.Type.value_or("")), false});
    for (const GameSaveSpecialBlockData& s : map.SpecialBlocks)
        if (!s.IsInSolution) marks.push_back({CentreOf(s.Coords), 0.36f, {0.95f, 0.95f, 0.9f, 1.f}, true});
    for (const GameSaveTrainData& t : map.Trains)
        for (const IntVector2& c : t.PartsCoords)
            marks.push_back({CentreOf(c), 0.44f, {0.8f, 0.15f, 0.12f, 1.f}, false});

    // Fit the field into the picture with a margin, keeping its shape.
    const glm::vec2 spacing = HexMapTools::HexScale{}.Distance();
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Cell& c : cells) {
        // Padding by a whole spacing gives the margin and keeps the size above zero even for a
        // single cell.
        lo = glm::min(lo, c.centre - spacing);
        hi = glm::max(hi, c.centre + spacing);
    }
    const glm::vec2 size = hi - lo;
    // The tighter side decides. A field 16 by 6 in a 320 by 180 picture gives min(20, 30) = 20, so
    // it fills the width and is 120 pixels high, centred.
    const float scale =
        std::min(static_cast<float>(img.Width()) / size.x, static_cast<float>(img.Height()) / size.y);
    const glm::vec2 middle = (lo + hi) * 0.5f;
    const float reach = spacing.x * 0.58f;  // a hexagon's outer radius
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            // The picture's top is the far side of the field.
            const glm::vec2 p = middle + glm::vec2(static_cast<float>(x) + 0.5f - img.Width() * 0.5f,
                                                   img.Height() * 0.5f - static_cast<float>(y) - 0.5f) /
                                             scale;
            // The second-nearest distance is kept to find the joints: where both distances are
            // almost equal, the pixel lies on the border between two cells.
            float best = std::numeric_limits<float>::max(), second = best;
            const Cell* nearest = nullptr;
            for (const Cell& c : cells) {
                const float d = glm::distance(p, c.centre);
                if (d < best) {
                    second = best;
                    best = d;
                    nearest = &c;
                } else if (d < second) {
                    second = d;
                }
            }
            glm::vec4 colour(0.f);
            // Towards a neighbour a cell ends halfway between the centres; on an open side it ends
            // in an arc of radius reach.
            if (nearest && best <= reach) {
                colour = nearest->colour;
                // Joints between blocks, and the field's rim.
                if (second - best < spacing.x * 0.06f || best > reach - spacing.x * 0.05f)
                    colour = glm::vec4(glm::vec3(colour) * 0.7f, 1.f);
                for (const Mark& m : marks) {
                    // Offsets are in cell spacings and a mark's size is its full width, so a
                    // building of 0.62 reaches 0.31 to each side.
                    const glm::vec2 d = glm::abs(p - m.centre) / spacing.x;
                    const bool inside =
                        m.round ? glm::length(d) <= m.size * 0.5f : std::max(d.x, d.y) <= m.size * 0.5f;
                    if (inside) colour = m.colour;
                }
            }
            auto* px = &img.Pixels()[(static_cast<std::size_t>(y) * img.Width() + x) * 4];
            for (int k = 0; k < 4; ++k)
                px[k] = static_cast<std::uint8_t>(std::clamp(colour[k], 0.f, 1.f) * 255.f);
        }
    }
    return img;
}

}  // namespace TamselPuzzle
