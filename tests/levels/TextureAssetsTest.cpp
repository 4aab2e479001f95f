// Every texture the settings assets name is a generated image that loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "engine/backend/Renderer.h"
#include "engine/data/Assets.h"
#include "engine/io/Image.h"
#include "levels/EnvironmentPreset.h"
#include "levels/GameGlobalAssetSettingData.h"
#include "levels/SettingsAsset.h"

using namespace TamselPuzzle;

using TextureAssetsTest = EngineTest;

TEST_F(TextureAssetsTest, EveryNamedTextureExistsAndDecodes) {
    auto assets = SettingsAsset::Load<GameGlobalAssetSettingData>(GameGlobalAssetSettingData::kAssetName);
    ASSERT_TRUE(assets.Ok());
    std::set<std::string> names;
    for (const MaterialData& m : assets.value.materials)
        if (!m.texture.empty()) names.insert(m.texture);
    names.insert(assets.value.defaultLevelThumbnail);
    for (const char* weather : {"Normal", "Snow", "Sand"}) {
        auto preset = SettingsAsset::Load<EnvironmentPreset>(std::string("settings/EnvironmentPreset_") +
                                                             weather + ".json");
        ASSERT_TRUE(preset.Ok()) << weather;
        EXPECT_EQ(preset.value.landTextures.size(), assets.value.matBlockEarth.size()) << weather;
        names.insert(preset.value.landTextures.begin(), preset.value.landTextures.end());
    }
    // The land of every weather, the track's wood and the locked look at least.
    EXPECT_GE(names.size(), 14u);
    for (const std::string& name : names) {
        const std::string asset = engine::Renderer::TextureAsset(name);
        auto bytes = engine::Assets::LoadBytes(asset);
        ASSERT_TRUE(bytes.has_value()) << name << " -> " << asset;
        auto image = engine::Image::Decode(*bytes);
        ASSERT_TRUE(image.has_value()) << name;
        // Square with an even height: the top half covers caps, the bottom half sides.
        EXPECT_EQ(image->Width(), image->Height()) << name;
        EXPECT_EQ(image->Height() % 2, 0) << name;
    }
    // A name that is already a path is kept as it is.
    EXPECT_EQ(engine::Renderer::TextureAsset("ui/icon.png"), "ui/icon.png");
}
