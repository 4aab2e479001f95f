// A headless game scene with the editor core on top of the loader's scene: a small field of blocks, tools
// applied as the interaction applies them, and map snapshots to compare.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "../levels/LoaderFixture.h"
#include "editor/EditorCore.h"
#include "editor/History.h"
#include "editor/LayerManager.h"
#include "input/MouseUX.h"
#include "world/hex/HexUtility.h"

namespace TamselPuzzle {

class EditorTest : public LoaderTest {
  protected:
    using Cell = HexMapTools::HexCoordinates;
    static constexpr float None = EditorCore::NoDirection;

    void SetUp() override {
        LoaderTest::SetUp();
        ResetEditorStatics();
        editor = engine::GameObject::Create("Editor")->AddComponent<EditorCore>();
        // Past the undo wait of a fresh history.
        Frames(History::ExecuteIntervalFrame + 1);
        EditorCore::InitMarkedRes();
    }
    void TearDown() override {
        ResetEditorStatics();
        LoaderTest::TearDown();
    }
    static void ResetEditorStatics() {
        EditorCore::TestMode = false;
        EditorCore::_needToSaveHistory = false;
        EditorCore::EraseToolFirstClickOnEmptyBlock = false;
        EditorCore::PlaceRandom = false;
        EditorCore::_addedEmptyBlockFrame = 0;
        EditorCore::CurrContext = ContextType::None;
        EditorCore::SetSelectMode();
        for (EditorLayer l :
             {EditorLayer::Block, EditorLayer::Track, EditorLayer::OnTrack, EditorLayer::SoloObjects})
            LayerManager::UnlockLayer(l);
        MouseUX::IsOnFloorGrid = false;
        MouseUX::FloorCoords = {0, 0};
        History::Init();
    }

    // Earth blocks at level 0 on every cell within `radius` of the centre.
    void Field(int radius = 3) {
        for (int x = -radius; x <= radius; ++x)
            for (int y = -radius; y <= radius; ++y)
                if (std::abs(x + y) <= radius) Block({x, y});
    }
    LandBlock* At(Cell c) { return land->GetBlock(c); }
    engine::GameObject* Obj(Cell c) { return land->GetBlock(c)->gameObject(); }

    // The current tool applied to a block, as a click that is part of a press (armed by the interaction).
    bool Use(ToolCatalog catalog, ToolType tool, Cell c, float dir = 0.f, bool firstClick = true) {
        EditorCore::CurrToolCatalog = catalog;
        EditorCore::CurrToolType = tool;
        EditorCore::_currentState = EditorState::Tool;
        return EditorCore::ExecuteCurrentTool(land->GetBlock(c) ? Obj(c) : nullptr, dir, firstClick);
    }
    // One whole mouse press: armed, one first click, released.
    bool Press(ToolCatalog catalog, ToolType tool, Cell c, float dir = 0.f) {
        EditorCore::CheckHistoryOnClickLMB();
        const bool r = Use(catalog, tool, c, dir, true);
        EditorCore::CheckHistoryOnReleaseLMB();
        return r;
    }
    // A straight piece with its start at `startPort`.
    TrackObject* Straight(Cell c, int startPort = 1) { return Track(c, TrackType::Straight, startPort); }

    static GameSaveData Snapshot() {
        return *SaveFormat::Decode<GameSaveData>(SaveFormat::Encode(SystemTool::GetSceneData()));
    }
    std::vector<std::string>& Terms() { return messages->shownTerms; }
    std::string LastTerm() { return Terms().empty() ? "" : Terms().back(); }

    EditorCore* editor = nullptr;
};

}  // namespace TamselPuzzle
