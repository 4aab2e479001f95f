// A plain UI text: its string, font size and rectangle, laid out by its cached text generator (the
// monospace estimate until a font layout is given). Drawing reads it again after SetVerticesDirty.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "ui/ITextGenerator.h"

namespace TamselPuzzle {

class UiText : public engine::Component {
  public:
    std::string text;
    float fontSize = 14.f;
    glm::vec2 rectSize{160.f, 30.f};
    bool supportRichText = true;
    std::shared_ptr<ITextGenerator> cachedTextGenerator;
    // Times the text asked to be laid out and drawn again.
    int verticesDirtyCount = 0;

    ITextGenerator& TextGenerator();
    ITextGenerator::Settings GetGenerationSettings(glm::vec2 extents) const {
        return {extents.x, extents.y, fontSize, supportRichText};
    }
    void SetText(std::string value) {
        text = std::move(value);
        SetVerticesDirty();
    }
    void SetVerticesDirty() { ++verticesDirtyCount; }
};

}  // namespace TamselPuzzle
