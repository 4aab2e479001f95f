// The tool cursor model's turn, validity and pop.
#include "input/ToolCursorModelController.h"

#include <functional>
#include <vector>

#include "editor/EditorCore.h"
#include "editor/LayerManager.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshRenderer.h"
#include "input/MouseUX.h"
#include "world/Land.h"
#include "world/Utils.h"
#include "world/objects/Def.h"
#include "world/objects/KeyNotFoundError.h"
#include "world/objects/LandBlock.h"
#include "world/objects/ModelMeshes.h"

namespace TamselPuzzle {

namespace {

// One mesh of a tool model, placed relative to the model's root; yaw is in degrees and may be left
// out of a row.
struct Part {
    const char* mesh;
    glm::vec3 pos;
    glm::vec3 scale;
    float yaw = 0.f;
};

// The parts of one tool's model, by the tool's kind; each stands on the hovered block's top.
std::vector<Part> PartsOf(ToolType tool) {
    // The ranges below rest on the numeric values of ToolType, so renumbering the enum changes
    // which model a tool gets. The first match wins, which makes the order of the tests matter.
    const int t = static_cast<int>(tool);
    if (t >= 1 && t <= 8)  // track pieces: two rails on three sleepers
        return {{"rope", {-0.12f, 0.04f, 0.f}, {1.f, 1.f, 12.f}},
                {"rope", {0.12f, 0.04f, 0.f}, {1.f, 1.f, 12.f}},
                {"rope", {0.f, 0.02f, -0.22f}, {1.f, 1.f, 6.f}, 90.f},
                {"rope", {0.f, 0.02f, 0.f}, {1.f, 1.f, 6.f}, 90.f},
                {"rope", {0.f, 0.02f, 0.22f}, {1.f, 1.f, 6.f}, 90.f}};
    // Both tools share the same parts; the negative y scale turns the pyramid upside down for
    // lowering.
    if (tool == ToolType::BlockLower || tool == ToolType::BlockRaise)
        return {{"block_lower", {0.f, 0.f, 0.f}, {0.8f, 1.f, 0.8f}},
                {"toy_pyramid", {0.f, 0.2f, 0.f}, {0.6f, tool == ToolType::BlockRaise ? 1.f : -1.f, 0.6f}}};
    if (t >= 9 && t <= 15) return {{"block_full", {0.f, 0.f, 0.f}, {0.9f, 0.5f, 0.9f}}};
    if (tool == ToolType::TrainAdd) return {{"train_head", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}}};
    if (tool == ToolType::Erase)
        return {{"exclamation", {0.f, 0.2f, 0.f}, {1.f, 1.5f, 1.f}, 0.f},
                {"exclamation", {0.f, 0.2f, 0.f}, {1.5f, 1.f, 1.5f}, 90.f}};
    if (tool == ToolType::Mark || tool == ToolType::UnMark)
        return {{"toy_prism", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}}};
    if (tool == ToolType::TriggerAdd) return {{"trigger", {0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}}};
    if (t >= 21 && t <= 35)  // buildings: a house with a roof
        return {{"train_cabin", {0.f, 0.f, 0.f}, {1.8f, 1.4f, 1.f}},
                {"toy_pyramid", {0.f, 0.35f, 0.f}, {1.2f, 1.f, 1.2f}}};
    if (t >= 36 && t <= 51) return {{"balloon", {0.f, 0.f, 0.f}, {0.8f, 0.8f, 0.8f}}};
    // Fallback for tools no test above names, so a model never ends up without parts.
    return {{"toy_prism", {0.f, 0.f, 0.f}, {0.8f, 1.f, 0.8f}},
            {"toy_pyramid", {0.f, 0.2f, 0.f}, {1.f, 1.f, 1.f}}};
}

// Walks the whole tree below go, but not go itself, and does not test whether an object is active.
void ForEachRenderer(engine::GameObject* go, const std::function<void(engine::MeshRenderer*)>& f) {
    for (engine::Transform* c : go->transform()->children()) {
        if (auto* r = c->gameObject()->GetComponent<engine::MeshRenderer>()) f(r);
        ForEachRenderer(c->gameObject(), f);
    }
}

}  // namespace

// Creates a root with one hidden child per named tool. The children are built before the component
// is added, because Awake collects them into _models by name. The root is hidden last and stays so
// until SetVisible(true).
ToolCursorModelController* ToolCursorModelController::Build(engine::Transform* parent) {
    auto* root = engine::GameObject::Create("Tool Cursor Model", parent);
    for (int t = 1; t <= static_cast<int>(ToolType::Village23); ++t) {
        const auto tool = static_cast<ToolType>(t);
        std::string name;
        try {
            name = Def::ToolType2Name(tool);
        } catch (const KeyNotFoundError&) {
            // A number in the range without a tool name gets no model.
            continue;
        }
        // This object name is the key SwitchModel compares with, so it has to stay the Def name of
        // the tool.
        auto* model = engine::GameObject::Create(name, root->transform());
        int i = 0;
        for (const Part& p : PartsOf(tool)) {
            auto* part = engine::GameObject::Create("part" + std::to_string(i++), model->transform());
            part->transform()->SetLocalPosition(p.pos);
            part->transform()->SetLocalScale(p.scale);
            part->transform()->SetLocalEulerAngles({0.f, p.yaw, 0.f});
            auto* r = part->AddComponent<engine::MeshRenderer>();
            r->mesh = ModelMeshes::Get(p.mesh);
            r->SetMaterial(engine::Material("Tool Cursor", PlainTint));
        }
        model->SetActive(false);
    }
    auto* c = root->AddComponent<ToolCursorModelController>();
    root->SetActive(false);
    return c;
}

// Repaints with the highlight state as it stands, so a new profile shows at once without switching
// the highlight.
void ToolCursorModelController::LoadProfile(const glm::vec4& profile) {
    _profile = profile;
    SetHighlight(_highlightOn);
}

// The flag is stored before the tint is asked for, and that one tint is then written to the parts
// of all the models, so a model shown later already has the right colour.
void ToolCursorModelController::SetHighlight(bool on) {
    _highlightOn = on;
    const glm::vec4 tint = CurrentTint();
    ForEachRenderer(gameObject(), [&](engine::MeshRenderer* r) { r->material()->color = tint; });
}

void ToolCursorModelController::Awake() {
    _inst = this;
    for (engine::Transform* c : transform()->children()) _models[c->gameObject()->name()] = c->gameObject();
    // ToolValid is static and outlives the component, so a rebuilt scene must clear it.
    ToolValid = false;
    _highlightOn = false;
    LoadProfile(profileToolNotValid);
}

void ToolCursorModelController::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a newer controller that has
    // taken over is kept.
    if (_inst == this) _inst = nullptr;
}

void ToolCursorModelController::SetVisible(bool state) {
    if (_inst) _inst->gameObject()->SetActive(state);
}

// The name must match exactly; an empty or unknown one hides all the models, though it is still
// stored in currentModel.
void ToolCursorModelController::SwitchModel(const std::string& toolName) {
    if (!_inst) return;
    _inst->currentModel = toolName;
    for (auto& [name, model] : _inst->_models) model->SetActive(name == toolName);
}

// Refreshes turn, validity and tint for the block or floor cell under the pointer. It reads the
// static hover fields of MouseUX, so those must be up to date before the call.
void ToolCursorModelController::UpdateModel(int direction) {
    if (!_inst) return;
    engine::GameObject* target = MouseUX::HoveringBlock;
    const float dir = static_cast<float>(direction);
    const int hint = EditorCore::GetDirectionHint(target, EditorCore::CurrToolCatalog, dir);
    // The hint replaces the chosen direction only over track. With direction 2 and hint 4 the
    // model shows 4 over track and 2 elsewhere, while the validity checks below use the hint in
    // both cases.
    const int shown = MouseUX::IsHoveringTrack && hint != EditorCore::NoDirectionInt ? hint : direction;
    _inst->transform()->SetLocalEulerAngles({0.f, Utils::DirectionToDegree(shown), 0.f});
    if (EditorCore::IsDraggableBlockTool() && MouseUX::IsOnFloorGrid && Land::Inst) {
        // These tools act on the floor cell the model stands on; an empty cell takes a new block.
        LandBlock* cell = Land::Inst->GetBlock(MouseUX::FloorCoords);
        ToolValid = cell ? EditorCore::ChkToolValidOnBlock(cell->gameObject(), EditorCore::CurrToolCatalog,
                                                           EditorCore::CurrToolType, static_cast<float>(hint))
                         : !LayerManager::IsLocking(EditorLayer::Block);
    } else {
        // Other tools are judged on the hovered block itself, which may be null.
        ToolValid = EditorCore::ChkToolValidOnBlock(target, EditorCore::CurrToolCatalog,
                                                    EditorCore::CurrToolType, static_cast<float>(hint));
    }
    if (ToolValid) {
        engine::Transform* t = _inst->transform();
        // The earlier pop is ended before the scale is set, otherwise it would go on writing the
        // same scale. The model then grows from 0.9 to 1; an invalid tool gets no pop.
        engine::Tween::KillTarget(t, true);
        t->SetLocalScale(glm::vec3(0.9f));
        engine::Tween::Scale(t, glm::vec3(1.f), 0.2f).SetEase(engine::Ease::OutCubic);
    }
    _inst->LoadProfile(ToolValid ? _inst->profileToolValid : _inst->profileToolNotValid);
    _inst->SetHighlight(true);
}

// Counterpart of UpdateModel for a block passed in by the caller: it ignores the pointer's hover
// fields, asks for the hint with direction 0 and plays no pop.
void ToolCursorModelController::UpdateTouch(engine::GameObject* blockObject) {
    if (!_inst) return;
    const int hint = EditorCore::GetDirectionHint(blockObject, EditorCore::CurrToolCatalog, 0.f);
    ToolValid = EditorCore::ChkToolValidOnBlock(blockObject, EditorCore::CurrToolCatalog,
                                                EditorCore::CurrToolType, static_cast<float>(hint));
    const LandBlock* block = blockObject ? blockObject->GetComponent<LandBlock>() : nullptr;
    // The model turns to the hint only if the tool is valid, the block has track and a hint
    // exists. In all other cases, a null block included, it faces direction 0.
    const bool toHint = ToolValid && block && block->HasTrack() && hint != EditorCore::NoDirectionInt;
    _inst->transform()->SetLocalEulerAngles({0.f, Utils::DirectionToDegree(toHint ? hint : 0), 0.f});
    _inst->LoadProfile(ToolValid ? _inst->profileToolValid : _inst->profileToolNotValid);
    // LoadProfile repaints with the old highlight state, so the highlight is switched on after it.
    _inst->SetHighlight(true);
}

}  // namespace TamselPuzzle
