// The weather: presets by type, a missing preset changes nothing, a switch reaches every target.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "MaterialProbe.h"
#include "engine/core/QualitySettings.h"
#include "engine/data/Assets.h"
#include "engine/scene3d/Camera.h"
#include "levels/Environment.h"
#include "levels/Global.h"

using namespace TamselPuzzle;

namespace {
// The tag goes into each string, so an expectation can tell both the preset and the field a value
// came from: Preset("s") gives "land1_s" for land slot 1 and "cloud_low_s" for the low cloud. The
// values are positional, so their order here must follow the fields of EnvironmentPreset.
EnvironmentPreset Preset(const std::string& tag) {
    return {
        "pp_" + tag, "sky_" + tag, {"land0_" + tag, "land1_" + tag}, "cloud_high_" + tag, "cloud_low_" + tag};
}

class EnvironmentTest : public EngineTest {
  protected:
    // These statics outlive the objects of a test. The callback matters above the rest: tests
    // assign lambdas that capture local vectors by reference, and a call after the test has
    // returned would write into a dead vector.
    void TearDown() override {
        Environment::CurrentEnvType = EnvType::Normal;
        Environment::BlockTextureChanged = nullptr;
        engine::QualitySettings::level = 0;
        engine::Assets::ClearOverrides();
        EngineTest::TearDown();
    }
    // The object stays inactive until the entries are assigned, so they are in place before
    // activation. The tests look presets up right after this returns, with no frame or call in
    // between.
    Environment* Make(std::vector<EnvironmentPresetEntry> entries) {
        auto* go = engine::GameObject::Create("Env");
        go->SetActive(false);
        auto* env = go->AddComponent<Environment>();
        env->presetEntries = std::move(entries);
        go->SetActive(true);
        return env;
    }
    // Tests that expect the sky or the post-processing profile to change need this before SetEnv,
    // since without a camera those two are left as they were.
    static void MakeCamera() { engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>(); }
};
}  // namespace

TEST_F(EnvironmentTest, LaterEntryWinsAndEmptyEntriesAreSkipped) {
    // Two entries for Snow and an empty one for Sand: the lookup gives "sky_b" from the second
    // Snow entry, and null for Sand rather than a blank preset.
    Make({{EnvType::Snow, Preset("a")}, {EnvType::Snow, Preset("b")}, {EnvType::Sand, std::nullopt}});
    ASSERT_NE(Environment::GetPreset(EnvType::Snow), nullptr);
    EXPECT_EQ(Environment::GetPreset(EnvType::Snow)->skyBoxMaterial, "sky_b");
    EXPECT_EQ(Environment::GetPreset(EnvType::Sand), nullptr);
    ExpectErrorsAndClear(1);
}

TEST_F(EnvironmentTest, SetEnvWithAMissingPresetLogsAndChangesNothing) {
    MakeCamera();
    auto* env = Make({{EnvType::Normal, Preset("n")}});
    auto* snow = engine::GameObject::Create("Snow");
    env->snow = snow;
    // This switch succeeds and sets the state that the failed one is measured against. TearDown
    // also leaves the type at Normal, so "sky_n" is the better proof that it took place.
    Environment::SetEnv(EnvType::Normal);
    Environment::SetEnv(EnvType::Sand);
    EXPECT_TRUE(log.Contains("[Environment] Missing preset for env type: Sand"));
    ExpectErrorsAndClear(1);
    EXPECT_EQ(Environment::CurrentEnvType, EnvType::Normal);
    EXPECT_EQ(Environment::SkyBoxMaterial, "sky_n");
    EXPECT_FALSE(snow->activeSelf());
}

TEST_F(EnvironmentTest, SetEnvAppliesThePresetToEveryTarget) {
    auto* go = engine::GameObject::Create("Global");
    auto* global = go->AddComponent<Global>();
    // The shared materials are filled in by hand with recognisable old textures, so the test does
    // not depend on the shipped asset.
    global->assets.materials = {{"matBlockEarth0", glm::vec4(1.f), "old0"},
                                {"matBlockEarth1", glm::vec4(1.f), "old1"}};
    MakeCamera();
    auto* env = Make({{EnvType::Normal, Preset("n")}, {EnvType::Snow, Preset("s")}});
    auto* snow = engine::GameObject::Create("Snow");
    std::string profile;
    env->snow = snow;
    // The component holds a pointer to this local string and writes the profile name through it,
    // so the string has to outlive each SetEnv call below.
    env->postProcessVolume = &profile;
    // These are the same material objects that Global hands out by name. Changing their texture in
    // place is what carries the switch to pieces built earlier.
    env->landMaterials = {global->GetMaterial("matBlockEarth0"), global->GetMaterial("matBlockEarth1")};
    env->cloudSea = engine::GameObject::Create("Clouds")->AddComponent<engine::MeshRenderer>();
    // A block piece built before the switch shares the land material.
    auto* piece = engine::GameObject::Create("piece")->AddComponent<engine::MeshRenderer>();
    piece->SetSharedMaterial(global->GetMaterial("matBlockEarth1"));
    EXPECT_EQ(piece->sharedMaterial()->mainTexture, "old1");
    std::vector<std::pair<int, std::string>> blocks;
    Environment::BlockTextureChanged = [&](int slot, const std::string& t) { blocks.emplace_back(slot, t); };

    // The level has to be set before SetEnv, which picks the cloud material during the switch.
    // Level 4 gives the high cloud and level 3, further down, the low one.
    engine::QualitySettings::level = 4;
    Environment::SetEnv(EnvType::Snow);
    EXPECT_EQ(Environment::CurrentEnvType, EnvType::Snow);
    EXPECT_TRUE(snow->activeSelf());
    EXPECT_EQ(profile, "pp_s");
    EXPECT_EQ(Environment::SkyBoxMaterial, "sky_s");
    EXPECT_EQ(global->GetMaterial("matBlockEarth0")->mainTexture, "land0_s");
    EXPECT_EQ(piece->sharedMaterial()->mainTexture, "land1_s");
    // One call is expected for each land material, in slot order, with the slot index next to the
    // new texture.
    EXPECT_EQ(blocks, (std::vector<std::pair<int, std::string>>{{0, "land0_s"}, {1, "land1_s"}}));
    EXPECT_EQ(env->cloudSea->sharedMaterial(), global->GetMaterial("cloud_high_s"));

    engine::QualitySettings::level = 3;
    Environment::SetEnv(EnvType::Normal);
    EXPECT_FALSE(snow->activeSelf());
    EXPECT_EQ(MaterialProbe::Name(env->cloudSea), "cloud_low_n");
}

TEST_F(EnvironmentTest, ShippedPresetsLoad) {
    // No entries are given by hand, so whatever GetPreset finds below came from LoadPresets.
    auto* env = Make({});
    EXPECT_TRUE(env->LoadPresets());
    for (EnvType t : {EnvType::Normal, EnvType::Snow, EnvType::Sand}) {
        ASSERT_NE(Environment::GetPreset(t), nullptr);
        EXPECT_EQ(Environment::GetPreset(t)->landTextures.size(), 3u);
    }
}

TEST_F(EnvironmentTest, WithoutACameraTheSkyAndEffectsStayButTheLandChanges) {
    auto* env = Make({{EnvType::Snow, Preset("s")}});
    std::string profile = "before";
    env->postProcessVolume = &profile;
    auto land = std::make_shared<engine::Material>("matBlockEarth0");
    // One land material against a preset with two land textures: only slot 0 is changed and
    // announced, and "land1_s" goes unused.
    env->landMaterials = {land};
    Environment::SkyBoxMaterial = "sky_before";
    std::vector<std::pair<int, std::string>> blocks;
    Environment::BlockTextureChanged = [&](int slot, const std::string& t) { blocks.emplace_back(slot, t); };
    Environment::SetEnv(EnvType::Snow);
    EXPECT_EQ(Environment::CurrentEnvType, EnvType::Snow);
    EXPECT_EQ(profile, "before");
    EXPECT_EQ(Environment::SkyBoxMaterial, "sky_before");
    EXPECT_EQ(blocks, (std::vector<std::pair<int, std::string>>{{0, "land0_s"}}));
    EXPECT_EQ(land->mainTexture, "land0_s");
}

TEST_F(EnvironmentTest, APresetAssetThatDoesNotParseIsAMissingPreset) {
    // Only the Sand asset is broken. LoadPresets reports failure for the whole load, yet Snow must
    // still be usable afterwards.
    engine::Assets::SetOverride("settings/EnvironmentPreset_Sand.json", std::string_view("{ not json"));
    auto* env = Make({});
    EXPECT_FALSE(env->LoadPresets());
    EXPECT_NE(Environment::GetPreset(EnvType::Snow), nullptr);
    Environment::SetEnv(EnvType::Snow);
    Environment::SetEnv(EnvType::Sand);
    EXPECT_TRUE(log.Contains("[Environment] Missing preset for env type: Sand"));
    EXPECT_EQ(Environment::CurrentEnvType, EnvType::Snow);
    // Two errors are due: one for the asset that does not parse and one for the missing preset met
    // by the switch to Sand.
    ExpectErrorsAndClear(2);
}
