// Market-dependent objects, language-dependent materials, code-set labels shown as translations and
// the line-start punctuation fix.
#include <gtest/gtest.h>

#include "PlatformFixture.h"
#include "engine/data/Localization.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshRenderer.h"
#include "platform/CensoredFeaturesCN.h"
#include "platform/DynamicLocalize.h"
#include "platform/LocalizedMaterial.h"
#include "platform/TextKinsoku.h"
#include "ui/Localize.h"
#include "ui/UiText.h"

namespace TamselPuzzle {
namespace {

// Checks components that alter a scene object by market or by language, on objects built in code
// rather than taken from a loaded scene. The component cases follow one path: Wake or Language
// sets the conditions, the component's fields are filled in, Frames lets it act, and the resulting
// objects, materials or text are read. The conditions and fields have to be in place before the
// first frame, because that is when the components act. The language is process-wide state, so
// TearDown resets it after the base fixture has finished.
class RegionalTest : public PlatformTest {
  protected:
    void TearDown() override {
        PlatformTest::TearDown();
        engine::Localization::Reset();
    }
    // The term table is registered under the language's file name before the switch, and the
    // default "{}" gives a language without terms. A failed ASSERT leaves only this helper, so the
    // calling test still runs on.
    static void Language(const std::string& code, const std::string& terms = "{}") {
        engine::Assets::SetOverride("i18n/" + code + ".json", terms);
        ASSERT_TRUE(engine::Localization::SetLanguage(code));
    }
};

TEST_F(RegionalTest, ObjectsAreShownByMarket) {
    using V = CensoredFeaturesCN::ObjectVisibility;
    struct Case {
        bool cn;
        V own;
        bool globalShown, chinaShown, ownShown;
    };
    // Both markets are crossed with the three visibilities. With cn true and own global, the China
    // object shows while the global object and the component's own object are hidden; own both
    // stays shown in either market.
    const Case cases[] = {
        {true, V::global, false, true, false}, {true, V::china, false, true, true},
        {true, V::both, false, true, true},    {false, V::china, true, false, false},
        {false, V::global, true, false, true}, {false, V::both, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cn " << c.cn << " own " << static_cast<int>(c.own));
        Fresh();
        Wake(c.cn ? R"("isCN": true)" : "");
        auto* global = engine::GameObject::Create("Global Only");
        auto* china = engine::GameObject::Create("China Only");
        // The China object starts hidden and the global one is left as created, so a row with cn
        // true passes only if the component switches both of them.
        china->SetActive(false);
        auto* own = engine::GameObject::Create("Own");
        auto* censor = own->AddComponent<CensoredFeaturesCN>();
        // The null entry stands for an unfilled slot: it must be skipped without keeping the other
        // objects from being switched.
        censor->globalObjects = {global, nullptr};
        censor->chinaObjects = {china};
        censor->thisObjectVisibility = c.own;
        Frames(1);
        EXPECT_EQ(global->activeSelf(), c.globalShown);
        EXPECT_EQ(china->activeSelf(), c.chinaShown);
        EXPECT_EQ(own->activeSelf(), c.ownShown);
    }
}

TEST_F(RegionalTest, MaterialLookByLanguageAndMarket) {
    using L = LocalizedMaterial::Look;
    struct Case {
        const char* language;
        L cn, global;
    };
    // Codes are matched exactly, including case: "zh-CN" and "zh" give Chinese in the China market
    // and Hybrid elsewhere, "zh-TW" is Hybrid in both, and "zh-cn" falls through to English like
    // any other language.
    const Case cases[] = {
        {"zh-CN", L::Chinese, L::Hybrid},  {"zh-TW", L::Hybrid, L::Hybrid}, {"zh", L::Chinese, L::Hybrid},
        {"zh-cn", L::English, L::English}, {"ja", L::English, L::English},  {"en", L::English, L::English},
        {"fr", L::English, L::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocalizedMaterial::LookFor(c.language, true), c.cn) << c.language;
        EXPECT_EQ(LocalizedMaterial::LookFor(c.language, false), c.global) << c.language;
    }

    // The component sets the chosen material once, on its first frame.
    Wake(R"("isCN": true)");
    Language("zh-CN");
    auto* model = engine::GameObject::Create("Sign");
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    auto* localized = model->AddComponent<LocalizedMaterial>();
    auto chinese = std::make_shared<engine::Material>();
    auto english = std::make_shared<engine::Material>();
    localized->matChinese = {chinese};
    localized->matEnglish = {english};
    // Hybrid shares the English material, so the renderer can end up with the Chinese one only if
    // language and market were both taken into account.
    localized->matHybrid = {english};
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial(), chinese);
    Language("en");
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial(), chinese);
}

TEST_F(RegionalTest, CodeSetLabelShowsTheTermsTranslation) {
    Language("en", R"({"MSG/please_log_in": "Please log in first"})");
    auto* label = engine::GameObject::Create("Message Label");
    auto* text = label->AddComponent<UiText>();
    text->text = "MSG/please_log_in";
    label->AddComponent<Localize>();
    auto* dynamic = label->AddComponent<DynamicLocalize>();
    Frames(1);
    EXPECT_EQ(text->text, "Please log in first");
    // The term key is kept in refText when the label's text is replaced by its translation, so the
    // key is still known afterwards.
    EXPECT_EQ(dynamic->refText, "MSG/please_log_in");

    // A text that is not a term stays as it is, with a log line.
    text->text = "Hello there";
    dynamic->UpdateLocalize();
    EXPECT_EQ(text->text, "Hello there");
    EXPECT_EQ(dynamic->refText, "MSG/please_log_in");
    EXPECT_TRUE(log.Contains("DynamicLocalize : no translate -> Hello there Message Label"));

    auto* bare = engine::GameObject::Create("Bare")->AddComponent<DynamicLocalize>();
    Frames(1);
    bare->UpdateLocalize();
    EXPECT_EQ(log.Count("no text/TMP component Bare"), 3);  // awake, first frame, the call
}

TEST_F(RegionalTest, KinsokuMovesTheLastCharacterDownWithLeadingPunctuation) {
    struct Case {
        const char* name;
        const char* text;
        float width;  // wide characters are 10 wide
        const char* fixed;
    };
    // At 40 wide a line holds four characters, so "一二三四，五六" would wrap before the comma; the break
    // goes in front of 四 and takes it down too. Where more marks precede the wrap, the search
    // walks back to the first character that is not one, as with 三 in the second row. In the row
    // with two offenders only the later one gets a break, before 七.
    const Case cases[] = {
        {"comma after an ordinary character", "一二三四，五六", 40, "一二三\n四，五六"},
        {"marks move down with their character", "一二三。”！四五", 50, "一二\n三。”！四五"},
        {"colour tags travel with the marks", "一二三<color=#ff0000>。</color>，四", 40,
         "一二\n三<color=#ff0000>。</color>，四"},
        {"a first line is never changed", "，一二三四五六", 40, "，一二三四五六"},
        {"after a punctuation-only line the break starts it", "。。。。，一", 40, "\n。。。。，一"},
        {"the last unmatched offender wins", "一二三四，五六七，八", 40, "一二三四，五六\n七，八"},
        {"nothing to fix", "一二三四五六", 40, "一二三四五六"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = engine::GameObject::Create("Label");
        auto* text = label->AddComponent<UiText>();
        text->fontSize = 10.f;
        text->rectSize = {c.width, 100.f};
        text->text = c.text;
        label->AddComponent<TextKinsoku>();
        Frames(1);
        EXPECT_EQ(text->text, c.fixed);
        // One redraw is expected in each row, including those whose text comes out unchanged.
        EXPECT_EQ(text->verticesDirtyCount, 1);
    }
    auto* missing = engine::GameObject::Create("No Text")->AddComponent<TextKinsoku>();
    missing->UpdateFormatting();
    EXPECT_TRUE(log.Contains("<color=cyan>[kinsoku]</color> text component not found in No Text"));
}

}  // namespace
}  // namespace TamselPuzzle
