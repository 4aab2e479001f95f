// A tool object's extra buttons: opened by its toggle, and closed (toggle off) whenever a level shows the
// bar, so a level never starts with them open.
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "editor/EditorCore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "ui/ResourceUIObject.h"

namespace TamselPuzzle {

// Drives a single tool object by hand: the toggle's change event is wired to OnToggleExtraObjects,
// so switching the toggle shows or hides the extras, and UpdateVisible turns the toggle off in
// level mode. Mode and the usable table are static in LevelManager, so TearDown puts both back
// before the base fixture finishes.
class ExtraObjectsTest : public EngineTest {
  protected:
    void TearDown() override {
        LevelManager::Mode = LevelEditorMode::Editor;
        LevelManager::UsableRes = LevelManager::DefaultUsableTable();
        EngineTest::TearDown();
    }
};

TEST_F(ExtraObjectsTest, ToggleOpensTheExtrasAndALevelClosesThem) {
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<ResourceUIObject>();
    tool->type = ResType::Track;
    tool->hasExtraObjects = true;
    auto* toggle = engine::GameObject::Create("Extra Toggle")->AddComponent<engine::ui::Toggle>();
    tool->extraObjectToggle = toggle;
    for (const char* n : {"Extra 1", "Extra 2"})
        tool->extraObjectList.push_back(engine::GameObject::Create(n));
    // The listener has to be attached before SetIsOn, since the change event is what carries the
    // toggle's state to the extras.
    toggle->onValueChanged.AddListener([tool](bool on) { tool->OnToggleExtraObjects(on); });
    tool->OnToggleExtraObjects(false);
    for (auto* o : tool->extraObjectList) EXPECT_FALSE(o->activeSelf());
    toggle->SetIsOn(true);
    for (auto* o : tool->extraObjectList) EXPECT_TRUE(o->activeSelf());

    LevelManager::UsableRes = LevelManager::DefaultUsableTable();
    LevelManager::Mode = LevelEditorMode::Editor;
    EditorCore::TestMode = false;
    tool->UpdateVisible();
    EXPECT_TRUE(toggle->isOn()) << "the editor leaves them as the player set them";
    LevelManager::Mode = LevelEditorMode::Level;
    // Only the mode differs from the previous call, so the toggle going off is due to level mode
    // alone.
    tool->UpdateVisible();
    EXPECT_FALSE(toggle->isOn());
    for (auto* o : tool->extraObjectList) EXPECT_FALSE(o->activeSelf());
}

}  // namespace TamselPuzzle
