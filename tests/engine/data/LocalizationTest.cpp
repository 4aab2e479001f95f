// Localization: terms by language, missing terms warned once, language change subscribers.
#include "engine/data/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

using engine::Assets;
using engine::Localization;

namespace {
// Runs over an empty assets folder: only the overrides a test sets exist.
class LocalizationTest : public ::testing::Test {
  protected:
    // Both stores are static and outlive a test, so overrides, loaded terms and the chosen
    // language are dropped before and after each one.
    void SetUp() override {
        Assets::Reset();
        Localization::Reset();
    }
    void TearDown() override {
        Assets::Reset();
        Localization::Reset();
    }

    // Declared before env_ because the variable is built from this folder's path.
    engine::testing::ScratchDir dir_;
    engine::testing::ScopedEnv env_{"TAMSEL_ASSETS_DIR", dir_.path().string()};
};
}  // namespace

// Uses plain TEST and not the fixture, so the terms come from the real assets folder and not from
// an empty scratch one.
TEST(Localization, ShippedLanguagesHaveThePlaceholderTerms) {
    Assets::Reset();
    Localization::Reset();
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Localization::Get("Menu/level_title_placeholder"), "Untitled map");
    ASSERT_TRUE(Localization::SetLanguage("zh"));
    EXPECT_EQ(Localization::Get("Menu/level_info_placeholder"), "暂无描述");
    auto languages = Localization::Languages();
    EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
    EXPECT_NE(std::find(languages.begin(), languages.end(), "zh"), languages.end());
    // Puts the language back to "en", which line after line of other tests expects as the starting
    // point.
    Localization::Reset();
}

// Warnings are remembered per key and per language. Reading "MSG/none" twice gives one warning and
// "MSG/other" gives the second, while TryGet gives none. After the switch to "zh" the same key
// warns once more.
TEST_F(LocalizationTest, MissingTermWarnsOncePerKeyAndReturnsKey) {
    Assets::SetOverride("i18n/en.json", R"({"MSG/a": "A"})");
    Assets::SetOverride("i18n/zh.json", R"({"MSG/a": "甲"})");
    engine::LogCapture log;
    EXPECT_EQ(Localization::Get("MSG/none"), "MSG/none");
    EXPECT_EQ(Localization::Get("MSG/none"), "MSG/none");
    EXPECT_EQ(Localization::Get("MSG/other"), "MSG/other");
    EXPECT_EQ(Localization::TryGet("MSG/silent"), std::nullopt);
    EXPECT_EQ(log.Count("no term 'MSG/none' in language 'en'"), 1);
    EXPECT_EQ(log.Count("no term"), 2);

    ASSERT_TRUE(Localization::SetLanguage("zh"));
    EXPECT_EQ(Localization::Get("MSG/a"), "甲");
    EXPECT_EQ(Localization::Get("MSG/none"), "MSG/none");
    EXPECT_EQ(log.Count("no term 'MSG/none' in language 'zh'"), 1);
}

TEST_F(LocalizationTest, LanguageChangeNotifiesSubscribersAndBadLanguagesKeepTheCurrent) {
    Assets::SetOverride("i18n/en.json", R"({"k": "en"})");
    Assets::SetOverride("i18n/zh.json", R"({"k": "zh"})");
    Assets::SetOverride("i18n/xx.json", R"(["not", "terms"])");
    std::vector<std::string> heard;
    // The handler reads a term instead of just counting. Hearing "zh" therefore shows that the new
    // terms are in place before subscribers are told.
    auto token = Localization::OnLanguageChanged.Subscribe([&] { heard.push_back(Localization::Get("k")); });

    EXPECT_TRUE(Localization::SetLanguage("en"));  // already current: no event
    EXPECT_TRUE(Localization::SetLanguage("zh"));
    engine::LogCapture log;
    // One language without a file, one whose file is an array, one that tries to leave the folder
    // and one empty name. Each attempt must fail and leave "zh" active, with four warnings in
    // total.
    for (const char* bad : {"fr", "xx", "../en", ""}) {
        EXPECT_FALSE(Localization::SetLanguage(bad)) << bad;
        EXPECT_EQ(Localization::CurrentLanguage(), "zh") << bad;
    }
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 4);
    EXPECT_EQ(Localization::Get("k"), "zh");

    EXPECT_TRUE(Localization::OnLanguageChanged.Unsubscribe(token));
    // A token works once: removing it again returns false.
    EXPECT_FALSE(Localization::OnLanguageChanged.Unsubscribe(token));
    EXPECT_TRUE(Localization::SetLanguage("en"));
    // Only the switch to "zh" was heard. Selecting the current language and the failed attempts
    // raise no event, and the last switch came after the handler was removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"zh"}));
}

TEST_F(LocalizationTest, HandlerRemovedDuringNotificationIsNotCalled) {
    Assets::SetOverride("i18n/zh.json", "{}");
    int second = 0;
    // Declared ahead of the first handler, which captures it by reference. The real token is
    // stored only after that handler is subscribed, and is read when the event fires.
    Localization::LanguageChangedEvent::Token secondToken = 0;
    Localization::OnLanguageChanged.Subscribe(
        [&] { Localization::OnLanguageChanged.Unsubscribe(secondToken); });
    secondToken = Localization::OnLanguageChanged.Subscribe([&] { ++second; });
    ASSERT_TRUE(Localization::SetLanguage("zh"));
    // The first handler runs before the second and removes it in the middle of the notification,
    // so the event must look at the current subscriptions and not at a list taken at the start.
    EXPECT_EQ(second, 0);
}

// English contributes "!", "a" and "b", Chinese adds its two characters, and the "a" they share is
// kept once. The order is by code point.
TEST_F(LocalizationTest, AllCharactersCoversEveryLanguageOnce) {
    Assets::SetOverride("i18n/en.json", R"({"a": "ab", "b": "ba!"})");
    Assets::SetOverride("i18n/zh.json", R"({"a": "地图a", "b": "图"})");
    EXPECT_EQ(Localization::AllCharacters(), U"!ab\u56fe\u5730");  // sorted: 图 before 地
}

// Files in the folder i18n/en add their terms to those of i18n/en.json. For a duplicate the main
// file's "A" stays and "again" is dropped. An area file that is not an object is reported and
// skipped without losing the others.
TEST_F(LocalizationTest, AreaFilesJoinTheLanguageAndDuplicatesWarn) {
    Assets::SetOverride("i18n/en.json", R"({"a": "A"})");
    Assets::SetOverride("i18n/en/menu.json", R"({"m": "M", "a": "again"})");
    Assets::SetOverride("i18n/en/story.json", R"(["not", "terms"])");
    engine::LogCapture log;
    EXPECT_EQ(Localization::Get("m"), "M");
    EXPECT_EQ(Localization::Get("a"), "A");
    // Both Get calls together give one duplicate warning, so the warning belongs to loading and
    // not to each lookup.
    EXPECT_EQ(log.Count("term a defined twice"), 1);
    EXPECT_EQ(log.Count("i18n/en/story.json: expected an object"), 1);
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"en"}));  // a folder is no language
}

// Every text a player reads exists in both shipped languages.
TEST(Localization, ShippedLanguagesHaveTheSameTerms) {
    Assets::Reset();
    // Gathers the keys of the language's main file and of all .json files directly in its folder,
    // so a term may sit in different files in the two languages without counting as missing.
    auto keysOf = [](const std::string& language) {
        std::set<std::string> keys;
        std::vector<std::string> files = Assets::List("i18n/" + language, ".json");
        files.push_back("i18n/" + language + ".json");
        for (const auto& file : files) {
            auto parsed = Assets::LoadJson(file);
            EXPECT_TRUE(parsed) << parsed.error;
            // The failure is already recorded above. Going on keeps the keys of the remaining
            // files and avoids walking a value that has no members.
            if (!parsed || !parsed.value.is_object()) continue;
            for (const auto& item : parsed.value.items()) keys.insert(item.key());
        }
        return keys;
    };
    auto en = keysOf("en");
    auto zh = keysOf("zh");
    std::vector<std::string> onlyEn, onlyZh;
    // set_difference needs sorted input, which std::set provides. It only finds what the first
    // range has and the second lacks, so it runs once in each direction.
    std::set_difference(en.begin(), en.end(), zh.begin(), zh.end(), std::back_inserter(onlyEn));
    std::set_difference(zh.begin(), zh.end(), en.begin(), en.end(), std::back_inserter(onlyZh));
    EXPECT_TRUE(onlyEn.empty()) << "no Chinese text for " << ::testing::PrintToString(onlyEn);
    EXPECT_TRUE(onlyZh.empty()) << "no English text for " << ::testing::PrintToString(onlyZh);
}
