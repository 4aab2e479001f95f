/*
 * Keeps one cursor object and steers it through static calls that reach it by a shared instance
 * pointer. Awake sets the pointer, fills in missing arrows and hides the cursor. Show switches
 * both arrow groups off, so a caller shows the cursor first and then turns on the groups or single
 * arrows it wants. SnapToBlock moves the whole cursor to a block.
 */
#include "editor/ActionCursor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "world/Land.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

void ActionCursor::Awake() {
    // Must come before Hide, which works through this pointer.
    _inst = this;
    _buildArrows();
    Hide();
}

void ActionCursor::OnDestroy() {
    // If a newer cursor has taken over the pointer, it stays in place.
    if (_inst == this) _inst = nullptr;
}

// The scene holds the arrow objects; a cursor made without them gets plain ones.
void ActionCursor::_buildArrows() {
    if (!dragCursorRootObject) dragCursorRootObject = engine::GameObject::Create("drag", transform());
    if (!connectCursorRootObject)
        connectCursorRootObject = engine::GameObject::Create("connect", transform());
    for (int i = 0; i < 6; ++i) {
        if (!dragCursorList[i])
            dragCursorList[i] =
                engine::GameObject::Create("drag " + std::to_string(i), dragCursorRootObject->transform());
        if (!connectCursorList[i])
            connectCursorList[i] = engine::GameObject::Create("connect " + std::to_string(i),
                                                              connectCursorRootObject->transform());
    }
}

void ActionCursor::Hide() {
    if (_inst) _inst->gameObject()->SetActive(false);
}

void ActionCursor::Show() {
    if (!_inst) return;
    // This leaves the flags of the single arrows alone, so an arrow turned on earlier shows again
    // once its group does.
    _inst->dragCursorRootObject->SetActive(false);
    _inst->connectCursorRootObject->SetActive(false);
    _inst->gameObject()->SetActive(true);
}

void ActionCursor::SnapToBlock(const LandBlock* block) {
    if (!_inst || !block) return;
    _inst->transform()->SetPosition(block->transform()->position());
    if (!Land::Inst) return;
    for (int d = 0; d < 6; ++d) {
        const LandBlock* n = Land::Inst->GetBlock(HexMapTools::HexUtility::GetNeighbour(block->Coords, d));
        // Drag arrow d sits on neighbour d. Without a neighbour there, the arrow gets no new
        // position of its own.
        if (n && _inst->dragCursorList[d])
            _inst->dragCursorList[d]->transform()->SetPosition(n->transform()->position());
    }
}

void ActionCursor::SetAllDragVisible(bool state) {
    if (_inst) _inst->dragCursorRootObject->SetActive(state);
}

void ActionCursor::SetAllConnectVisible(bool state) {
    if (_inst) _inst->connectCursorRootObject->SetActive(state);
}

void ActionCursor::SetDragVisible(int idx, bool state) {
    if (!_inst || idx < 0 || idx >= 6) return;
    // An arrow is a child of its group, so the group is needed to show it. Hiding one arrow leaves
    // the group on for the others.
    if (state) _inst->dragCursorRootObject->SetActive(true);
    _inst->dragCursorList[idx]->SetActive(state);
}

void ActionCursor::SetConnectVisible(int idx, bool state) {
    if (!_inst || idx < 0 || idx >= 6) return;
    if (state) _inst->connectCursorRootObject->SetActive(true);
    _inst->connectCursorList[idx]->SetActive(state);
}

}  // namespace TamselPuzzle
