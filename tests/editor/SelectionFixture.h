// The editor scene with its layer locks, outlines and box selection, under a camera looking straight down
// on the map, so a box can be drawn around projected object positions.
#pragma once

#include <glm/glm.hpp>
#include <initializer_list>

#include "EditorFixture.h"
#include "editor/ObjectHighlightManager.h"
#include "editor/SelectionBox.h"
#include "engine/backend/Input.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"

namespace TamselPuzzle {

class SelectionTest : public EditorTest {
  protected:
    void SetUp() override {
        EditorTest::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0.f, 0.f, -30.f});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.f;
        camera->isMainCamera = true;
        auto* ui = engine::GameObject::Create("Editor UI");
        layers = ui->AddComponent<LayerManager>();
        highlights = ui->AddComponent<ObjectHighlightManager>();
        box = ui->AddComponent<SelectionBox>();
        SelectionBox::Selecting = false;
        MouseUX::HighlightCom = nullptr;
        MouseUX::HighlightingObject = false;
        MouseUX::HoveringBlock = nullptr;
        Frames(1);
    }
    void TearDown() override {
        SelectionBox::Selecting = false;
        SelectionBox::_gridMoveOffset = {0, 0};
        EditorTest::TearDown();
    }

    glm::vec2 Screen(const engine::GameObject* obj) const {
        return glm::vec2(camera->WorldToScreenPoint(obj->transform()->position()));
    }
    // Drags a box from a to b (screen pixels) and releases it.
    void Drag(glm::vec2 a, glm::vec2 b) {
        EditorCore::SetSelectMode();
        engine::Input::mousePosition = a;
        SelectionBox::OnClickStart();
        engine::Input::mousePosition = b;
        SelectionBox::UpdateRect();
        SelectionBox::OnRelease();
    }
    // A box whose corners are exactly the projections of the given objects.
    void DragAround(std::initializer_list<const engine::GameObject*> objs) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const engine::GameObject* o : objs) {
            lo = glm::min(lo, Screen(o));
            hi = glm::max(hi, Screen(o));
        }
        Drag(lo, hi);
    }
    void DragAll() { Drag({0.f, 0.f}, {1280.f, 720.f}); }

    // Sizes of the six lists: tracks, solos, triggers, cars, turn blocks, stations.
    std::array<std::size_t, 6> Sizes() const {
        return {box->_selectedTrack.size(),
                box->_selectedSoloBlock.size(),
                box->_selectedOnTrackTrigger.size(),
                box->_selectedOnTrackTrainPart.size(),
                box->_selectedOnTrackRotateBlock.size(),
                box->_selectedOnTrackStation.size()};
    }
    // A move of the current selection by `offset` cells, committed.
    void Move(Cell offset) {
        EditorCore::SetMoveMode();
        MouseUX::FloorCoords = {0, 0};
        SelectionBox::OnStartMove();
        MouseUX::FloorCoords = offset;
        SelectionBox::OnMoving();
        SelectionBox::MoveFinished();
        SelectionBox::ExitSelection();
        EditorCore::SetSelectMode();
    }

    engine::Camera* camera = nullptr;
    LayerManager* layers = nullptr;
    ObjectHighlightManager* highlights = nullptr;
    SelectionBox* box = nullptr;
};

}  // namespace TamselPuzzle
