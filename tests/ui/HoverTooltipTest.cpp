// The map objects' tooltip: every kind of object says what it is, the tooltip shows only after the
// pointer has rested on an object, follows the pointer and keeps clear of the screen's edges.
#include <gtest/gtest.h>

#include "../input/MouseFixture.h"
#include "editor/GameHighlightObject.h"
#include "engine/core/Time.h"
#include "engine/data/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Views.h"
#include "ui/HoverMessenger.h"
#include "world/objects/AttachObject.h"
#include "world/objects/Station.h"
#include "world/views/ViewModels.h"

namespace TamselPuzzle {

class HoverTooltipTest : public MouseTest {
  protected:
    static bool Shown() { return engine::Views::IsVisible("General", HoverMessenger::kViewName); }
    static HoverMessenger* Messenger() {
        engine::GameObject* go = engine::GameObject::Find("Hover Message");
        return go ? go->GetComponent<HoverMessenger>() : nullptr;
    }
    static std::string Text() { return Messenger()->_mainTextCom->text; }
    static std::string Term(const char* key) { return engine::Localization::TryGet(key).value_or("(none)"); }
    // Holds the pointer still over a point for `seconds` of 60 frames a second.
    void Rest(glm::vec2 at, float seconds) { MoveTo(at, static_cast<int>(seconds * 60.f + 0.5f)); }
};

TEST_F(HoverTooltipTest, EveryKindOfMapObjectHasATooltipInBothLanguages) {
    std::vector<std::string> ids = {"producer_prism", "producer_pyramid", "track",     "trigger",
                                    "train_head",     "train_car",        "turn_block"};
    for (int kind = 1; kind <= 12; ++kind) ids.push_back(Station::GetPoolId(static_cast<StationType>(kind)));
    for (const char* solo : {"village1", "village23", "creature12", "creature_human4"}) ids.push_back(solo);
    for (const std::string& lang : {std::string("zh"), std::string("en")}) {
        engine::Localization::SetLanguage(lang);
        for (const std::string& id : ids) {
            const HoverMessageData* m = GameHighlightObject::HoverMessageOf(id);
            ASSERT_NE(m, nullptr) << id;
            EXPECT_TRUE(engine::Localization::HasTerm(m->mainText)) << id << " in " << lang;
        }
    }
    EXPECT_EQ(GameHighlightObject::HoverMessageOf("gate"), nullptr) << "ids are the pools' own";
    EXPECT_NE(GameHighlightObject::HoverMessageOf("village7"),
              GameHighlightObject::HoverMessageOf("creature7"));

    // The models carry them on their outline targets.
    engine::GameObject* portal = ViewModels::BuildBuildingModel("Portal");
    const auto* tag =
        portal->transform()->Find("highlight")->gameObject()->GetComponent<GameHighlightObject>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->type, HighlightObjectType::Crane);
    EXPECT_EQ(tag->RootObject.Get(), portal);
    EXPECT_EQ(tag->hoverMessage->mainText, "Hover/portal");
}

TEST_F(HoverTooltipTest, ShowsAfterHalfASecondOnAnObjectAndChangesTextFromObjectToObject) {
    const Cell villageCell{2, -1}, creatureCell{-2, 1}, bareCell{0, 0};
    for (Cell c : {villageCell, creatureCell, bareCell}) ASSERT_NE(Block(c), nullptr);
    Tool("village1");
    ClickAt(ScreenOf(villageCell));
    Tool("creature1");
    ClickAt(ScreenOf(creatureCell));
    ClickAt(ScreenOf(bareCell), 1);  // puts the tool away
    ASSERT_TRUE(Block(villageCell)->HasSoloObject());
    ASSERT_TRUE(Block(creatureCell)->HasSoloObject());
    ASSERT_NE(Messenger(), nullptr);

    const glm::vec2 village = ScreenOf(villageCell), creature = ScreenOf(creatureCell),
                    bare = ScreenOf(bareCell);
    Rest(bare, 1.f);
    EXPECT_FALSE(Shown()) << "a bare block has no tooltip";
    Rest(village, 0.4f);
    ASSERT_TRUE(MouseUX::IsHoverHighlight);
    EXPECT_FALSE(Shown()) << "not yet";
    Rest(bare, 0.1f);
    Rest(village, 0.3f);
    EXPECT_FALSE(Shown()) << "the wait starts again on return";
    Rest(village, 0.3f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), Term("Hover/village"));

    // Straight on to the creature: still up, with the creature's text.
    MoveTo(creature, 2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), Term("Hover/creature"));
    const glm::vec2 anchor = Messenger()->_rectTm->anchoredPosition;
    const glm::vec2 screen{static_cast<float>(engine::Screen::width),
                           static_cast<float>(engine::Screen::height)};
    EXPECT_EQ(anchor, HoverMessenger::PlaceFor(creature, screen, Messenger()->_viewTm->sizeDelta));

    // A model without hover text leaves the tooltip as it was, neither changed nor moved.
    MouseUX::HighlightCom->GetComponent<GameHighlightObject>()->hoverMessage = nullptr;
    MoveTo(creature + glm::vec2(3.f, 0.f), 2);
    ASSERT_TRUE(MouseUX::IsHoverHighlight);
    EXPECT_EQ(Messenger()->_rectTm->anchoredPosition, anchor);
    EXPECT_EQ(Text(), Term("Hover/creature"));

    MoveTo(bare, 2);
    EXPECT_FALSE(Shown()) << "off the objects it goes at once";
}

TEST(HoverTooltipPlace, BesideThePointerAndClearOfTheRightAndTopEdges) {
    const glm::vec2 screen{1280.f, 720.f}, view{300.f, 60.f};
    struct Case {
        glm::vec2 pointer;
        glm::vec2 at;
    };
    const Case cases[] = {
        {{640.f, 360.f}, {960.f, 540.f}},                   // the middle: at the pointer
        {{896.f, 144.f}, {1344.f - 300.f - 192.f, 216.f}},  // 70% across: to the pointer's left
        {{128.f, 648.f}, {192.f, 972.f - 60.f}},            // 90% up: below the pointer
        {{704.f, 396.f}, {1056.f, 594.f}},                  // 55%: still the near side
    };
    for (const Case& c : cases) {
        const glm::vec2 at = HoverMessenger::PlaceFor(c.pointer, screen, view);
        EXPECT_NEAR(at.x, c.at.x, 1e-3f) << c.pointer.x;
        EXPECT_NEAR(at.y, c.at.y, 1e-3f) << c.pointer.y;
    }
    // A 4:3 screen: the frame stays 1080 high and narrows with the aspect.
    EXPECT_NEAR(HoverMessenger::PlaceFor({512.f, 384.f}, {1024.f, 768.f}, view).x, 720.f, 1e-3f);
}

}  // namespace TamselPuzzle
