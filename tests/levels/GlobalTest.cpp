// Global's shared materials: built from the asset by name, one object per name, refreshed in place.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "levels/Global.h"

using namespace TamselPuzzle;

using GlobalTest = EngineTest;

TEST_F(GlobalTest, MaterialsComeFromTheAssetAndAreSharedByName) {
    auto* global = engine::GameObject::Create("Global")->AddComponent<Global>();
    // Asked for before the asset loads: the same object takes the asset's look when it does.
    auto early = global->GetMaterial("matTrack");
    EXPECT_EQ(early->color, glm::vec4(1.f));
    ASSERT_TRUE(global->LoadAssets());
    EXPECT_EQ(global->GetMaterial("matTrack"), early);
    EXPECT_EQ(early->name, "matTrack");
    EXPECT_EQ(early->mainTexture, "tex_wood");
    EXPECT_NEAR(early->color.x, 0xC9 / 255.f, 1e-5f);
    for (const std::string& name : global->assets.matBlockEarth)
        EXPECT_FALSE(global->GetMaterial(name)->mainTexture.empty()) << name;

    // A name the asset lacks is a plain material, still one object.
    auto cloud = global->GetMaterial("matCloud_normal_high");
    EXPECT_EQ(cloud->color, glm::vec4(1.f));
    EXPECT_EQ(global->GetMaterial("matCloud_normal_high"), cloud);
    EXPECT_EQ(Global::SharedMaterial("matTrack"), early);
}

TEST_F(GlobalTest, WithoutGlobalAMaterialIsPlainAndItsOwn) {
    auto a = Global::SharedMaterial("matTrack");
    auto b = Global::SharedMaterial("matTrack");
    EXPECT_EQ(a->name, "matTrack");
    EXPECT_NE(a, b);
}

TEST_F(GlobalTest, TrackMaterialSwitchesSetTheFirstChildsSharedMaterial) {
    auto* global = engine::GameObject::Create("Global")->AddComponent<Global>();
    ASSERT_TRUE(global->LoadAssets());
    engine::GameObject* track = engine::GameObject::Create("track");
    auto* r = engine::GameObject::Create("final", track->transform())->AddComponent<engine::MeshRenderer>();
    r->material()->SetColor("_PaintColor", glm::vec4(0.5f));
    Global::TrackSetPreviewMaterialNotValid(track);
    EXPECT_EQ(r->sharedMaterial(), global->GetMaterial(global->assets.matTrackPreviewNotValid));
    EXPECT_FALSE(r->HasInstanceMaterial());
    Global::TrackSetPreviewMaterialValid(track);
    EXPECT_EQ(r->sharedMaterial(), global->GetMaterial(global->assets.matTrackPreview));
    Global::TrackSetSolidMaterial(track);
    EXPECT_EQ(r->sharedMaterial(), global->GetMaterial(global->assets.matTrack));
}
