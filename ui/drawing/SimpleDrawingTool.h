// A drawing canvas on a UI image: the pointer paints brush stamps into a pair of render textures, one
// render pass a stamp (the picture is read from one texture and written with the mark into the other,
// then the two swap). Every finished stroke is kept, so the last one can be undone by drawing the others
// again. The textures are the sheet's rectangle in canvas units, one pixel a unit.
//
//   auto* sheet = PanelLayout::Cover(paper, "Sheet 1")->gameObject();
//   sheet->AddComponent<engine::ui::Image>();
//   auto* tool = sheet->AddComponent<SimpleDrawingTool>();
//   tool->SetColor({1, 0, 0, 1});
//
// Strokes come from the first touch or the left mouse button, on an active sheet only; a stroke starts
// only inside the sheet. Headless the textures have no pixels, and strokes and stamps are still counted.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/backend/RenderTexture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Image.h"
#include "ui/drawing/BrushConfig.h"
#include "ui/drawing/DrawCommand.h"

namespace TamselPuzzle {

class SimpleDrawingTool : public engine::Component {
  public:
    static constexpr const char* kBrushShader = "shaders/Brush.frag";

    BrushConfig Config;
    engine::Ref<engine::ui::Image> _drawImage;
    glm::vec4 _backgroundColor{1.f, 1.f, 1.f, 1.f};
    float _distanceThreshold = 1.f;  // stamp spacing in pixels, above 0

    void Awake() override;
    void Update() override;

    void SetColor(glm::vec4 color);
    void SetBrush(std::string brush);
    void SetBrushSize(float size);
    // Paper colour on both textures, and the strokes forgotten.
    void Clear();
    // Paper colour on both textures; the strokes are kept.
    void ClearCanvas();
    // Draws the picture again without the last stroke.
    void Undo();
    engine::RenderTexture* GetCurrentBuffer() const { return _current; }
    float Width() const;
    float Height() const;
    void SwapBuffer() { std::swap(_current, _prev); }
    float NormalizeBrushSize(float brushSize) const { return Height() / brushSize; }

    // The pointer's stroke, in screen pixels (the frame's input calls these).
    void StartStroke(glm::vec2 screenPos);
    void ContinueStroke(glm::vec2 screenPos);
    void FinishStroke();

    // Where the stamps of a segment fall: every `spacing` from `end` towards `start`, `end` first and
    // `start` last when the length is a whole number of spacings; none for a segment of no length.
    static std::vector<glm::vec2> StampPoints(glm::vec2 start, glm::vec2 end, float spacing);

    const std::vector<DrawCommand>& DrawCommands() const { return _drawCommands; }
    bool IsDrawing() const { return _isDrawing; }
    const engine::Material& BrushMaterial() const { return _material; }
    // Stamps drawn since the sheet was made (tests read it).
    int StampCount() const { return _stampCount; }

  private:
    void _applyConfig();
    void _clearTexture(engine::RenderTexture* texture);
    void _draw(glm::vec2 screenPos);
    void _drawSegment(glm::vec2 start, glm::vec2 end);
    void _showPicture();

    std::vector<DrawCommand> _drawCommands;
    bool _isDrawing = false;
    engine::Material _material;
    std::unique_ptr<engine::RenderTexture> _rt1, _rt2;
    engine::RenderTexture* _current = nullptr;
    engine::RenderTexture* _prev = nullptr;
    glm::vec2 _prevPos{0.f};
    glm::vec2 _startScreenPos{0.f};
    DrawCommand _currentCommand;
    int _stampCount = 0;
};

}  // namespace TamselPuzzle
