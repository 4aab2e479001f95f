#include "world/LandFaces.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "world/Land.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelMeshes.h"

namespace TamselPuzzle {
namespace {

using HexMapTools::HexUtility;

// A block that stays where its cell puts it: only such a block hides its neighbours' faces and lets
// them hide its own.
bool StandsStill(const Land& land, const LandBlock& b) {
    return land.GetBlock(b.Coords) == &b && b.gameObject()->activeInHierarchy() && b.Visible &&
           !b.IsWater() && !b.IsRotatable() && !b.IsMovingForFaces();
}

// The sides of a piece (bit i: the side from corner i) that face a neighbour for which `covers` holds.
// The piece's own turn decides which side faces which neighbour.
template <typename Covers>
unsigned SidesAgainst(const Land& land, const LandBlock& block, const engine::Transform& piece,
                      Covers covers) {
    const glm::mat3 turn(piece.localToWorldMatrix());
    const glm::vec3 up = glm::normalize(turn[1]);
    const glm::vec3 at = block.transform()->position();
    std::array<glm::vec3, 6> towards{};
    int count = 0;
    for (const auto& cell : HexUtility::GetNeighbours(block.Coords)) {
        const LandBlock* n = land.GetBlock(cell);
        if (!n || !covers(*n)) continue;
        glm::vec3 d = n->transform()->position() - at;
        d -= up * glm::dot(d, up);
        const float length = glm::length(d);
        if (length < 1e-4f) continue;
        towards[static_cast<std::size_t>(count++)] = d / length;
    }
    unsigned sides = 0;
    for (int i = 0; i < 6 && count > 0; ++i) {
        const float a = glm::radians(120.f + 60.f * static_cast<float>(i));
        glm::vec3 normal = turn * glm::vec3(std::cos(a), 0.f, std::sin(a));
        normal -= up * glm::dot(normal, up);
        normal = glm::normalize(normal);
        for (int j = 0; j < count; ++j) {
            if (glm::dot(normal, towards[static_cast<std::size_t>(j)]) > 0.99f) {
                sides |= 1u << i;
                break;
            }
        }
    }
    return sides;
}

void SetHidden(engine::MeshRenderer* r, unsigned hidden) {
    if (r && r->mesh) r->mesh = ModelMeshes::WithHiddenFaces(r->mesh, hidden);
}

}  // namespace

unsigned LandFaces::HiddenFaces(const Land& land, const LandBlock& block, int depthIndex) {
    const engine::MeshRenderer* r = block.PieceRenderer(depthIndex);
    if (!r || !StandsStill(land, block)) return ModelMeshes::HiddenUnderside;
    // Piece k fills level band Level - k; a neighbour's column fills bands 0 to its own level.
    const int band = block.Level - depthIndex;
    return ModelMeshes::HiddenUnderside | SidesAgainst(land, block, *r->transform(), [&](const LandBlock& n) {
               return n.Level >= band && StandsStill(land, n);
           });
}

unsigned LandFaces::HiddenBaseFaces(const Land& land, const LandBlock& block) {
    const engine::MeshRenderer* r = block.BaseRenderer();
    if (!r || !StandsStill(land, block)) return ModelMeshes::HiddenUnderside;
    // Every base stands on the ground, whatever the level.
    return ModelMeshes::HiddenUnderside | SidesAgainst(land, block, *r->transform(), [&](const LandBlock& n) {
               return StandsStill(land, n);
           });
}

void LandFaces::_apply(const Land& land, LandBlock& block) {
    for (int k = 0; k < LandBlock::ColumnSlots; ++k) {
        if (engine::MeshRenderer* r = block.PieceRenderer(k)) SetHidden(r, HiddenFaces(land, block, k));
    }
    SetHidden(block.BaseRenderer(), HiddenBaseFaces(land, block));
}

void LandFaces::Update(const Land& land) {
    if (_pending.empty()) return;
    ++_stamp;
    _next.clear();
    _work.clear();
    const auto take = [this](LandBlock* b) {
        if (b && b->_facesStamp != _stamp) {
            b->_facesStamp = _stamp;
            _work.push_back(b);
        }
    };
    for (const auto& cell : _pending) {
        LandBlock* b = land.GetBlock(cell);
        if (b && b->IsMovingForFaces()) {
            // Show the sides round it once as it starts to move, then wait for it to settle.
            if (b->_facesNextStamp == _stamp) continue;
            b->_facesNextStamp = _stamp;
            _next.push_back(cell);
            if (b->_facesSeenMoving) continue;
            b->_facesSeenMoving = true;
        } else if (b) {
            b->_facesSeenMoving = false;
        }
        take(b);
        for (const auto& n : HexUtility::GetNeighbours(cell)) take(land.GetBlock(n));
    }
    for (LandBlock* b : _work) _apply(land, *b);
    _pending.swap(_next);
}

}  // namespace TamselPuzzle
