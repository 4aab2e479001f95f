// The local sensitive-word filter: loading the list by the build switch, masking, and typed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/data/Assets.h"
#include "online/InputFieldWordFilter.h"
#include "online/WordFilter.h"
#include "platform/PlatformManager.h"
#include "ui/TextInputField.h"

namespace TamselPuzzle {
namespace {

class WordFilterTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WordFilter::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        WordFilter::Reset();
        WordFilter::ListAsset = std::string(WordFilter::kAssetName);
        engine::Assets::ClearOverrides();
    }
    // The platform services with the switch, a word list asset (none: no asset) and the filter's scene
    // object.
    void Scene(bool useWordFilter, const char* list) {
        engine::Assets::SetOverride(BuildSettings::kAssetName,
                                    useWordFilter ? R"({"useWordFilter": true})" : "{}");
        if (list) engine::Assets::SetOverride(WordFilter::kAssetName, list);
        engine::GameObject::Create("Platform")->AddComponent<PlatformManager>();
        engine::GameObject::Create("Filter")->AddComponent<WordFilter>();
    }
    TextInputField* Field() {
        auto* go = engine::GameObject::Create("Name Field");
        auto* field = go->AddComponent<TextInputField>();
        go->AddComponent<InputFieldWordFilter>();
        Frames(1);
        return field;
    }
};

TEST_F(WordFilterTest, MasksWhatTheTreeWalkFindsAtEachPosition) {
    struct Case {
        std::vector<std::string> words;
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {{"BAD"}, "xbady", "x***y"},
        {{"BAD"}, "xBaDy", "x***y"},
        // The walk stays on a word's last node: the longer word is never reached, repeats are masked.
        {{"AB", "ABC"}, "ABC", "**C"},
        {{"AB", "ABCD"}, "ABCX", "**CX"},
        {{"AB"}, "ABBB", "****"},
        {{"AB", "BC"}, "ABC", "**C"},
        {{"BAD"}, "", ""},
        {{"BAD"}, "BA", "BA"},
        {{"坏词"}, "这是坏词吗", "这是**吗"},
        // Every cased letter is compared upper-cased, not ASCII only.
        {{"ÄRGER"}, "so ärger", "so *****"},
        {{"ΚΑΚΟ"}, "ένα κακο", "ένα ****"},
        {{"ПЛОХО"}, "плохо!", "*****!"},
    };
    for (const auto& c : cases) {
        WordFilter::InitFilter(c.words);
        EXPECT_EQ(WordFilter::SearchFilterWordAndReplace(c.text), c.masked) << c.text;
    }
    WordFilter::InitFilter({"AB", "ABC"});
    EXPECT_EQ(WordFilter::_checkFilterWord("xabc", 1), 2);
    EXPECT_EQ(WordFilter::_checkFilterWord("xabc", 0), 0);
    EXPECT_EQ(WordFilter::_checkFilterWord("xabc", 4), 0);
}

TEST_F(WordFilterTest, OffByDefaultTypedTextStaysAndNoListIsRead) {
    Scene(false, "bad\n");
    TextInputField* field = Field();
    field->SetText("so bad");
    EXPECT_EQ(field->text(), "so bad");
    EXPECT_FALSE(WordFilter::_loaded);
    EXPECT_EQ(WordFilter::SearchFilterWordAndReplace("so bad"), "so bad");
}

TEST_F(WordFilterTest, WithTheSwitchOnTypedWordsAreMaskedAndWindowsLineEndsReadAlike) {
    Scene(true, "bad\r\n\r\nworse\r\n");
    TextInputField* field = Field();
    EXPECT_TRUE(log.Contains("屏蔽词共4行"));  // empty lines counted
    field->SetText("Bad or WORSE");
    EXPECT_EQ(field->text(), "*** or *****");
    EXPECT_EQ(WordFilter::SearchFilterWordAndReplace("\n"), "\n");  // empty lines add no word

    // Read once per process: a later filter keeps the tree.
    engine::Assets::SetOverride(WordFilter::kAssetName, "other\n");
    engine::GameObject::Create("Filter 2")->AddComponent<WordFilter>();
    Frames(1);
    EXPECT_EQ(WordFilter::SearchFilterWordAndReplace("bad other"), "*** other");
}

TEST_F(WordFilterTest, AMissingListIsLoggedAndLeavesTextAlone) {
    WordFilter::ListAsset = "no_such_list.txt";
    Scene(true, nullptr);
    Frames(1);
    EXPECT_TRUE(log.Contains("屏蔽词库读取失败"));
    EXPECT_FALSE(WordFilter::_loaded);
    EXPECT_EQ(WordFilter::SearchFilterWordAndReplace("bad"), "bad");
}

TEST_F(WordFilterTest, TheShippedListLoads) {
    Scene(true, nullptr);
    Frames(1);
    EXPECT_FALSE(log.Contains("屏蔽词库读取失败"));
    EXPECT_TRUE(WordFilter::_loaded);
}

}  // namespace
}  // namespace TamselPuzzle
