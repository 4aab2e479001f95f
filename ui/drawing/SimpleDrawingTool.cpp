/*
 * Turns touch or mouse movement into strokes of brush stamps on a sheet. Update drives the start,
 * continue and finish calls; each movement becomes a segment, which is split into evenly spaced
 * stamps. A stamp is drawn from one render texture into the other and the two then swap roles, so
 * _current holds the newest picture. Finished strokes are kept as commands, from which Undo
 * rebuilds the picture.
 */
#include "ui/drawing/SimpleDrawingTool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/backend/Graphics.h"
#include "engine/backend/Input.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"

namespace TamselPuzzle {

namespace {
// Lengths this close to 0 draw nothing.
bool ApproximatelyZero(float length) {
    // The relative term never exceeds the length itself, so the fixed one decides: only lengths
    // below about 9.4e-38 count as zero.
    return std::abs(length) < std::max(1e-6f * std::abs(length), std::numeric_limits<float>::min() * 8.f);
}

// The sheet's rectangle in canvas units.
engine::ui::UiRect SheetRect(const engine::GameObject* obj) {
    const auto space = engine::ui::RectTransform::Resolve(obj);
    return space.ToCanvas(space.rect);
}

glm::vec2 ScreenToCanvas(const engine::GameObject* obj, glm::vec2 screen) {
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(obj);
    return canvas ? canvas->ScreenToCanvas(screen) : screen;
}
}  // namespace

// Walks from end back towards start: length 10 with spacing 4 gives points 0, 4 and 8 away from
// end. A spacing that is not positive returns nothing, as the loop would otherwise never finish.
std::vector<glm::vec2> SimpleDrawingTool::StampPoints(glm::vec2 start, glm::vec2 end, float spacing) {
    std::vector<glm::vec2> points;
    const float length = glm::length(start - end);
    if (ApproximatelyZero(length) || !(spacing > 0.f)) return points;
    for (float d = 0.f; d <= length; d += spacing)
        points.push_back(end + (start - end) * std::clamp(d / length, 0.f, 1.f));
    return points;
}

void SimpleDrawingTool::Awake() {
    if (!_drawImage) _drawImage = gameObject()->GetComponent<engine::ui::Image>();
    const engine::ui::UiRect r = SheetRect(gameObject());
    // The size is taken once, here, with fractions cut off; _current and _prev only point into
    // these two owned textures.
    _rt1 = engine::RenderTexture::Create(static_cast<int>(r.width), static_cast<int>(r.height));
    _rt2 = engine::RenderTexture::Create(static_cast<int>(r.width), static_cast<int>(r.height));
    _current = _rt1.get();
    _prev = _rt2.get();
    _applyConfig();
    _clearTexture(_rt1.get());
    _clearTexture(_rt2.get());
    _showPicture();
}

float SimpleDrawingTool::Width() const {
    return SheetRect(gameObject()).width;
}
float SimpleDrawingTool::Height() const {
    return SheetRect(gameObject()).height;
}

void SimpleDrawingTool::_showPicture() {
    if (_drawImage && _current) {
        _drawImage->textureId = _current->textureId();
        // White lets the picture show as it is; headless the paper colour stands in for it.
        _drawImage->color = _current->textureId() ? glm::vec4(1.f) : _backgroundColor;
    }
}

// Stamps read the material, not Config, so this must run after every change to Config.
void SimpleDrawingTool::_applyConfig() {
    if (_material.shader.empty()) _material = engine::Material("Brush");
    _material.shader = kBrushShader;
    const float w = Width(), h = Height();
    _material.SetFloat("_Aspect", h > 0.f ? w / h : 1.f);
    // A sheet 1000 high with brush size 20 gives 50; a size of 0 or less is treated as 1.
    _material.SetFloat("_BrashSize", Config.BrushSize > 0.f ? h / Config.BrushSize : h);
    _material.SetTexture("_BrashTex", Config.Brush);
    _material.color = Config.Color;
}

void SimpleDrawingTool::SetColor(glm::vec4 color) {
    Config.Color = color;
    _applyConfig();
}
void SimpleDrawingTool::SetBrush(std::string brush) {
    Config.Brush = std::move(brush);
    _applyConfig();
}
void SimpleDrawingTool::SetBrushSize(float size) {
    Config.BrushSize = size;
    _applyConfig();
}

void SimpleDrawingTool::_clearTexture(engine::RenderTexture* texture) {
    if (texture) engine::Graphics::Clear(*texture, _backgroundColor);
}

// Both textures are cleared because the next stamp builds on one of them and the other may be on
// show. The stored strokes stay, which Undo needs.
void SimpleDrawingTool::ClearCanvas() {
    _clearTexture(_rt1.get());
    _clearTexture(_rt2.get());
}

void SimpleDrawingTool::Clear() {
    ClearCanvas();
    // Forgetting the strokes keeps a later Undo from bringing them back.
    _drawCommands.clear();
}

void SimpleDrawingTool::_draw(glm::vec2 screenPos) {
    if (!_current || !_prev) return;
    const engine::ui::UiRect r = SheetRect(gameObject());
    const glm::vec2 p =
        ScreenToCanvas(gameObject(), screenPos) - glm::vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // For a sheet at x 200 and 800 wide, a pointer at canvas x 400 gives p.x -200 and u 0.25.
    const float u = (p.x + r.width * 0.5f) / r.width;
    const float v = (p.y + r.height * 0.5f) / r.height;
    _material.SetVector("_Pos", {u, v, 0.f, 0.f});
    engine::Graphics::Blit(*_current, *_prev, _material);
    // The blit cannot read and write one texture, so the result lands in _prev and becomes current
    // here.
    std::swap(_current, _prev);
    ++_stampCount;
}

void SimpleDrawingTool::_drawSegment(glm::vec2 start, glm::vec2 end) {
    for (glm::vec2 point : StampPoints(start, end, _distanceThreshold)) _draw(point);
}

void SimpleDrawingTool::Update() {
    if (engine::Input::touchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Began)
            StartStroke(touch.position);
        else if (touch.phase == engine::TouchPhase::Moved)
            ContinueStroke(touch.position);
        else if (touch.phase == engine::TouchPhase::Ended)
            FinishStroke();
        // While a finger is down the mouse is not read, so one gesture cannot feed a stroke twice.
        return;
    }
    using InputControl::InputManager;
    const glm::vec2 mouse = InputManager::mousePosition();
    if (InputManager::GetMouseButtonDown(0))
        StartStroke(mouse);
    else if (InputManager::GetMouseButton(0))
        ContinueStroke(mouse);
    else if (InputManager::GetMouseButtonUp(0))
        FinishStroke();
}

void SimpleDrawingTool::StartStroke(glm::vec2 screenPos) {
    // Only the first point must lie on the sheet; a stroke may run off it later.
    if (!SheetRect(gameObject()).Contains(ScreenToCanvas(gameObject(), screenPos))) return;
    _startScreenPos = _prevPos = screenPos;
    _currentCommand = DrawCommand();
    // The brush is copied, so later changes to Config do not alter this stroke when it is
    // replayed.
    _currentCommand.brushConfig = Config;
    _isDrawing = true;
}

void SimpleDrawingTool::ContinueStroke(glm::vec2 screenPos) {
    if (!_isDrawing) return;
    if (ApproximatelyZero(glm::length(screenPos - _prevPos))) return;
    _currentCommand.AddSegment(_prevPos, screenPos);
    _drawSegment(_prevPos, screenPos);
    _prevPos = screenPos;
    // An odd number of swaps leaves the image on the older texture, so it is pointed at _current
    // again.
    _showPicture();
}

void SimpleDrawingTool::FinishStroke() {
    if (!_isDrawing) return;
    // A press without movement has no segments and is not stored, so it costs no undo step.
    if (!_currentCommand.Segments().empty()) _drawCommands.push_back(std::move(_currentCommand));
    _currentCommand = DrawCommand();
    _isDrawing = false;
}

// No earlier pictures are kept: the sheet is cleared and the remaining strokes are drawn again in
// order, each with its own brush, so the cost grows with their number.
void SimpleDrawingTool::Undo() {
    if (_drawCommands.empty()) return;
    ClearCanvas();
    _drawCommands.pop_back();
    const BrushConfig current = Config;
    for (const DrawCommand& command : _drawCommands) {
        Config = command.brushConfig;
        _applyConfig();
        for (const Segment& s : command) _drawSegment(s.Start, s.End);
    }
    // The replay overwrote Config, so the user's chosen brush is put back for the next stroke.
    Config = current;
    _applyConfig();
    // The picture after the replay is the one shown.
    _showPicture();
}

}  // namespace TamselPuzzle
