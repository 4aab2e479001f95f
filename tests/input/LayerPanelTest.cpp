// The layer lock panel in the editor: its toggles lock the nested layers together, and a map reset
// unlocks them all.
#include <gtest/gtest.h>

#include "MouseFixture.h"
#include "editor/LayerManager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Views.h"
#include "input/LayerManagerUI.h"

namespace TamselPuzzle {

// Compares two views of the same state, the locks held by LayerManager and the ticks shown by the
// panel, which must agree after each change.
class LayerPanelTest : public MouseTest {
  protected:
    static bool Locked(EditorLayer l) { return LayerManager::IsLocking(l); }
    // Same order as Locks(): block, track, on-track, solo. The expected arrays depend on it.
    static std::array<bool, 4> Ticks() {
        auto* ui = LayerManagerUI::Inst;
        return {ui->blockToggle->isOn(), ui->trackToggle->isOn(), ui->onTrackToggle->isOn(),
                ui->soloToggle->isOn()};
    }
    static std::array<bool, 4> Locks() {
        return {Locked(EditorLayer::Block), Locked(EditorLayer::Track), Locked(EditorLayer::OnTrack),
                Locked(EditorLayer::SoloObjects)};
    }
    // Goes through the pointer, so the toggle's own click handling is tested too.
    void ClickToggle(engine::ui::Toggle* t) { ClickAt(UiCentre(t->gameObject())); }
};

// The steps build on each other: each click starts from the locks left by the one before, so their
// order matters.
TEST_F(LayerPanelTest, TogglesLockTheNestedLayersTogetherByMouse) {
    ASSERT_NE(LayerManagerUI::Inst, nullptr);
    ASSERT_TRUE(LayerManagerUI::IsVisible()) << "the editor shows the panel";
    auto* ui = LayerManagerUI::Inst;
    ClickToggle(ui->soloToggle);
    EXPECT_EQ(Locks(), (std::array<bool, 4>{false, false, false, true}));
    ClickToggle(ui->onTrackToggle);
    EXPECT_EQ(Locks(), (std::array<bool, 4>{true, true, true, true})) << "on-track locks track and block";
    EXPECT_EQ(Ticks(), (std::array<bool, 4>{true, true, true, true}));
    ClickToggle(ui->trackToggle);
    EXPECT_EQ(Locks(), (std::array<bool, 4>{true, false, false, true})) << "unlocking track frees on-track";
    EXPECT_EQ(Ticks(), (std::array<bool, 4>{true, false, false, true}));
    ClickToggle(ui->onTrackToggle);
    // The click before this one locked all four again; freeing the block layer now also frees
    // track and on-track, which rest on it.
    ClickToggle(ui->blockToggle);
    EXPECT_EQ(Locks(), (std::array<bool, 4>{false, false, false, true})) << "off-track stays locked";
    EXPECT_EQ(Ticks(), (std::array<bool, 4>{false, false, false, true}));
    // An unknown layer name is ignored and changes no lock.
    ui->ToggleOn("no such layer");
    EXPECT_EQ(Locks(), (std::array<bool, 4>{false, false, false, true}));
}

TEST_F(LayerPanelTest, ResetUnlocksEveryLayerAndClearsTheToggles) {
    LayerManagerUI::Inst->ToggleOn(LayerManagerUI::LayerOnTrack);
    LayerManagerUI::Inst->ToggleOn(LayerManagerUI::LayerOffTrack);
    // Ticked without its callback, so the reset has a tick to clear here whatever ToggleOn does to
    // the toggles.
    LayerManagerUI::Inst->soloToggle->SetIsOnWithoutNotify(true);
    LayerManagerUI::ResetLock();
    // Empty braces make an array of four false values.
    EXPECT_EQ(Locks(), (std::array<bool, 4>{}));
    EXPECT_EQ(Ticks(), (std::array<bool, 4>{}));
}

}  // namespace TamselPuzzle
