// The editor's context pop-up and toy maker in the real window: the game scene built by its own builder,
// every click and drag an SDL event pushed into SDL's queue. Skipped when there is no display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SdlEvents.h"
#include "SmallWindow.h"
#include "editor/ContextPopup.h"
#include "editor/EditorCore.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/Paths.h"
#include "engine/fsm/FsmRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Views.h"
#include "levels/EditorUIManager.h"
#include "levels/LevelManager.h"
#include "levels/SceneBuilders.h"
#include "platform/PlatformManager.h"
#include "ui/ToyBlockImage.h"
#include "ui/ToyGoalListUi.h"
#include "ui/ToyGoalPanel.h"
#include "ui/ToyMakerManager.h"
#include "world/Land.h"
#include "world/automaton/GoalManager.h"
#include "world/objects/LandBlock.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"

using namespace TamselPuzzle;

namespace {

class EditorPanelsWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        dataDir = std::filesystem::temp_directory_path() / "tp_editor_panels_window";
        std::filesystem::remove_all(dataDir);
        engine::Paths::SetDataDir(dataDir);
        engine::EngineConfig config = SmallWindow("editor panels");
        config.screenWidth = 1280;
        config.screenHeight = 720;
        eng = std::make_unique<engine::Engine>(config);
        LevelManager::Mode = LevelEditorMode::Editor;
        EditorCore::TestMode = false;
        SceneBuilders::RegisterAll(false);
        engine::SceneManager::LoadNow(PlatformManager::GetGameSceneName());
        for (int i = 0; i < 900 && State() != "Editing"; ++i) eng->Step(1.f / 60.f);
        ASSERT_EQ(State(), "Editing");
        // The first visit's handbook opens over an untitled map.
        EditorUIManager::HideHandbook();
        eng->Step(1.f / 60.f);
    }
    void TearDown() override {
        eng.reset();
        engine::Paths::SetDataDir({});
        std::filesystem::remove_all(dataDir);
    }
    static std::string State() {
        engine::GameObject* go = engine::GameObject::Find("Game Scene");
        auto* graph = go ? go->GetComponent<engine::FsmRunner>() : nullptr;
        return graph ? graph->CurrentState() : "";
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(1.f / 60.f);
    }
    // The centre of a UI element in SDL's window pixels (y from the top).
    static glm::ivec2 Pixel(const engine::GameObject* obj) {
        engine::ui::Canvas::ForceUpdateCanvases();
        auto* rt = obj->GetComponent<engine::ui::RectTransform>();
        const engine::ui::Canvas* canvas = engine::ui::Canvas::RootOf(obj);
        const glm::vec2 p = canvas->CanvasToScreen(rt->canvasRect().center());
        return {static_cast<int>(p.x), engine::Screen::height - static_cast<int>(p.y)};
    }
    void ClickAt(glm::ivec2 p) {
        SdlEvents::MouseMove(p.x, p.y);
        Frames(1);
        SdlEvents::MouseButton(p.x, p.y, true);
        Frames(1);
        SdlEvents::MouseButton(p.x, p.y, false);
        Frames(2);
    }
    void Click(const std::string& name) {
        engine::GameObject* obj = engine::GameObject::Find(name);
        ASSERT_NE(obj, nullptr) << name;
        ClickAt(Pixel(obj));
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Engine> eng;
};

TEST_F(EditorPanelsWindow, ContextPopupButtonsReachTheirCommands) {
    Land& land = *Land::Inst;
    LandBlock* block = land.GetBlock({0, 0});
    ASSERT_NE(block, nullptr);
    land.OverwriteTrack(block, TrackType::Straight, false, false);
    land.BuildGate(block, 0, false);
    const ContextType type = ContextPopup::GetContextType(block->gameObject());
    ASSERT_EQ(type, ContextType::Gate);
    EditorCore::SetContextMode(type);
    ContextPopup::SetContextBlockObject(block->gameObject(), type);
    ContextPopup::ShowContextUIByType(type);
    Frames(2);
    ASSERT_TRUE(engine::Views::IsVisible("Custom", ContextPopup::GateView));

    Click("Num 4");
    EXPECT_EQ(block->Station->NumberPara1, 3);
    Click("Set Close");
    EXPECT_FALSE(block->Station->OpenState);
    Click("Set Open");
    EXPECT_TRUE(block->Station->OpenState);
    Click("Close Context");
    EXPECT_FALSE(engine::Views::IsVisible("Custom", ContextPopup::GateView));
}

TEST_F(EditorPanelsWindow, AGoalIsBuiltInTheToyMakerByDragAndClick) {
    ToyGoalListUi* list = ToyGoalListUi::_inst;
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->goalPanels[0]->gameObject()->activeInHierarchy());
    ClickAt(Pixel(list->goalPanels[0]->gameObject()));
    ASSERT_TRUE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));

    // Drag a prism from the catalog onto the stack.
    ToyMakerManager* maker = ToyMakerManager::_inst;
    const glm::ivec2 from = Pixel(maker->_toyImageDict.at("prism_100")->gameObject());
    const glm::ivec2 to = Pixel(maker->dropArea->gameObject());
    SdlEvents::MouseMove(from.x, from.y);
    Frames(1);
    SdlEvents::MouseButton(from.x, from.y, true);
    Frames(1);
    for (int i = 1; i <= 8; ++i) {
        SdlEvents::MouseMove(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
        Frames(1);
    }
    SdlEvents::MouseButton(to.x, to.y, false);
    Frames(2);
    EXPECT_EQ(ToyMakerManager::CodeStack.Count(), 2);

    Click("Plus");
    Click("Plus");
    EXPECT_EQ(ToyMakerManager::CurrentNumber, 3);
    Click("Confirm");
    EXPECT_FALSE(engine::Views::IsVisible("General", ToyMakerManager::kViewName));
    EXPECT_EQ(GoalManager::GetStack(0).Count(), 2);
    EXPECT_EQ(GoalManager::TargetNumber[0], 3);
}

}  // namespace
