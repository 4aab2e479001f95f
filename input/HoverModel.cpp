// The hover model's place each frame.
#include "input/HoverModel.h"

#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "input/MouseCameraController.h"
#include "input/MouseUX.h"
#include "world/automaton/AutomatonSystem.h"

namespace TamselPuzzle {

bool HoverModel::ToolModelShown() {
    return EditorCore::IsInState(EditorState::Tool) && !AutomatonSystem::IsRunning() && !MouseUX::IsOnUI &&
           !MouseCameraController::IsPanning && !MouseCameraController::IsRotating;
}

void HoverModel::MoveToBlockObject(engine::GameObject* obj) {
    // A null object leaves the model where it is.
    if (obj) transform()->SetPosition(obj->transform()->position());
}

void HoverModel::Update() {
    if (type != HoverModelType::Mouse) return;
    // Only visibility changes here; the placing below goes on while the model is hidden, so it
    // reappears at the current spot.
    if (toolModelObject) toolModelObject->SetActive(ToolModelShown());
    if (EditorCore::IsInState(EditorState::Tool)) {
        const ToolType tool = EditorCore::CurrToolType;
        // The block-adding tools preview on empty cells too.
        if (tool == ToolType::BlockWater || tool == ToolType::BlockEarth || tool == ToolType::BlockShow) {
            if (MouseUX::IsOnFloorGrid) {
                // Returning here keeps the hovered block from overriding the floor cell. With the
                // pointer off the floor grid, these tools fall through to the hovered block like
                // the others.
                transform()->SetPosition(MouseUX::FloorSnapPos);
                return;
            }
        }
    }
    // With no block hovered, the model keeps its last position.
    if (MouseUX::IsHoverBlock && MouseUX::HoveringBlock) MoveToBlockObject(MouseUX::HoveringBlock);
}

}  // namespace TamselPuzzle
