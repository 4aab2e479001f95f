// The tool cursor model's turn, validity and pop.
#include "input/ToolCursorModelController.h"

#include "editor/EditorCore.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "input/MouseUX.h"
#include "world/Utils.h"

namespace TamselPuzzle {

void ToolCursorModelController::Awake() {
    _inst = this;
    for (engine::Transform* c : transform()->children()) _models[c->gameObject()->name()] = c->gameObject();
    ToolValid = false;
}

void ToolCursorModelController::OnDestroy() {
    if (_inst == this) _inst = nullptr;
}

void ToolCursorModelController::SetVisible(bool state) {
    if (_inst) _inst->gameObject()->SetActive(state);
}

void ToolCursorModelController::SwitchModel(const std::string& toolName) {
    if (!_inst) return;
    _inst->currentModel = toolName;
    for (auto& [name, model] : _inst->_models) model->SetActive(name == toolName);
}

void ToolCursorModelController::UpdateModel(int direction) {
    if (!_inst) return;
    engine::GameObject* target = MouseUX::HoveringBlock;
    const float dir = static_cast<float>(direction);
    const int hint = EditorCore::GetDirectionHint(target, EditorCore::CurrToolCatalog, dir);
    const int shown = MouseUX::IsHoveringTrack && hint != EditorCore::NoDirectionInt ? hint : direction;
    _inst->transform()->SetLocalEulerAngles({0.f, Utils::DirectionToDegree(shown), 0.f});
    ToolValid = EditorCore::ChkToolValidOnBlock(target, EditorCore::CurrToolCatalog, EditorCore::CurrToolType,
                                                static_cast<float>(hint));
    if (ToolValid) {
        engine::Transform* t = _inst->transform();
        engine::Tween::KillTarget(t, true);
        t->SetLocalScale(glm::vec3(0.9f));
        engine::Tween::Scale(t, glm::vec3(1.f), 0.2f).SetEase(engine::Ease::OutCubic);
    }
}

void ToolCursorModelController::UpdateTouch(engine::GameObject* blockObject) {
    if (!_inst) return;
    const int hint = EditorCore::GetDirectionHint(blockObject, EditorCore::CurrToolCatalog, 0.f);
    ToolValid = EditorCore::ChkToolValidOnBlock(blockObject, EditorCore::CurrToolCatalog,
                                                EditorCore::CurrToolType, static_cast<float>(hint));
    _inst->transform()->SetLocalEulerAngles({0.f, Utils::DirectionToDegree(ToolValid ? hint : 0), 0.f});
}

}  // namespace TamselPuzzle
