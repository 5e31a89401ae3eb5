/*
 * Checks how post-process volumes blend their settings into one effective result, and how the
 * global render settings and fog behave. A volume refers to a profile, a profile holds settings,
 * and each setting has parameters that count when marked as overriding. PostProcessStack starts
 * from the defaults and applies the volumes by rising priority, each pulling the result towards
 * its own values by its weight. The result is read after a frame or an explicit Blend call,
 * because changing a volume does not update it by itself.
 */
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/post_process_effects.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_stack.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/render_settings.h"
#include "platform/render/texture.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The test framework builds a new fixture for each test, so volumes from one test cannot affect
// the next.
struct VolumeFixture : ::testing::Test {
    testkit::TestWorld t;

    // Gives each volume a profile of its own with density as the value under test. Override both
    // sets the value and marks it as taking part in the blend.
    PostProcessVolume* MakeVolume(const char* name, float weight, float priority, float density) {
        auto* v = t.Make<PostProcessVolume>(name);
        v->weight = weight;
        v->priority = priority;
        PostProcessProfile* p = PostProcessProfile::Create(name);
        auto* fog = p->AddSettings<StylizedFogSettings>();
        fog->density.Override(density);
        v->sharedProfile = p;
        return v;
    }
    // Returns the blended result and not a volume's own settings, so it reflects the latest blend.
    const StylizedFogSettings& Fog() { return PostProcessStack::Get().GetSettings<StylizedFogSettings>(); }
};

TEST_F(VolumeFixture, TwoHalfWeightVolumesBlendInPriorityOrder) {
    // The default density is 0.01.
    MakeVolume("Clear", 0.5f, 0, 0.11f);
    MakeVolume("Storm", 0.5f, 1, 0.51f);
    // Running a frame blends without a direct call, which the tests that call Blend themselves do
    // not show.
    t.Frames(1);
    // lerp(lerp(0.01, 0.11, 0.5), 0.51, 0.5) = lerp(0.06, 0.51, 0.5)
    EXPECT_NEAR(Fog().density.value, 0.285f, 1e-6f);
    EXPECT_TRUE(Fog().enabled.value);
}

TEST_F(VolumeFixture, HigherPriorityWinsRegardlessOfCreationOrder) {
    // The stronger volume is created first, so blending in creation order would end at 0.1 instead
    // of 0.5.
    MakeVolume("Storm", 1.0f, 5, 0.5f);
    MakeVolume("Clear", 1.0f, 0, 0.1f);
    PostProcessStack::Get().Blend();
    EXPECT_FLOAT_EQ(Fog().density.value, 0.5f);
}

TEST_F(VolumeFixture, CrossFadedWeightsFollowTheStormAmount) {
    auto* clear = MakeVolume("Clear", 1.0f, 0, 0.1f);
    auto* storm = MakeVolume("Storm", 0.0f, 1, 0.5f);
    struct Case {
        float amount, density;
    };
    // At amount 0.5 the clear volume lifts the default 0.01 to 0.055, and the storm then moves
    // that halfway to 0.5, giving 0.2775. The result is not the plain average 0.3, because the
    // default still has a share.
    for (Case c : {Case{0, 0.1f}, Case{1, 0.5f}, Case{0.5f, 0.055f + (0.5f - 0.055f) * 0.5f}}) {
        clear->weight = 1 - c.amount;
        storm->weight = c.amount;
        PostProcessStack::Get().Blend();
        EXPECT_NEAR(Fog().density.value, c.density, 1e-6f) << "amount " << c.amount;
    }
}

TEST_F(VolumeFixture, OnlyOverriddenParametersMove) {
    auto* v = MakeVolume("Clear", 1.0f, 0, 0.2f);
    auto* fog = v->sharedProfile->GetSetting<StylizedFogSettings>();
    // Writing the value directly leaves the parameter out of the blend, so the result keeps the
    // default of 300.
    fog->end.value = 50;  // set but not overriding
    Texture2D* ramp = t.world().assets().Create<Texture2D>("Ramp", 8, 1);
    fog->gradientTexture.Override(ramp);
    fog->excludeSky.Override(false);
    PostProcessStack::Get().Blend();
    EXPECT_FLOAT_EQ(Fog().end.value, 300.0f);
    EXPECT_EQ(Fog().gradientTexture.value, ramp);
    EXPECT_FALSE(Fog().excludeSky.value);
    // Non-blendable values switch as soon as a volume has any weight.
    v->weight = 0.01f;
    PostProcessStack::Get().Blend();
    EXPECT_EQ(Fog().gradientTexture.value, ramp);
    // Density does scale with the weight: one hundredth of the way from 0.01 to 0.2 is 0.0119.
    EXPECT_NEAR(Fog().density.value, 0.01f + 0.19f * 0.01f, 1e-6f);
}

TEST_F(VolumeFixture, SilentVolumesAndSettingsAreLeftOut) {
    // Each silent volume has its own density, so if one did leak into the result, the value would
    // point to it. They cover a disabled component, an inactive object, a zero weight and inactive
    // settings.
    auto* off = MakeVolume("Disabled", 1.0f, 0, 0.9f);
    off->SetEnabled(false);
    auto* inactive = MakeVolume("Inactive", 1.0f, 0, 0.8f);
    inactive->gameObject().SetActive(false);
    MakeVolume("Zero", 0.0f, 0, 0.7f);
    auto* inert = MakeVolume("Inert", 1.0f, 0, 0.6f);
    inert->sharedProfile->GetSetting<StylizedFogSettings>()->active = false;
    PostProcessStack::Get().Blend();
    EXPECT_FLOAT_EQ(Fog().density.value, 0.01f);
    EXPECT_FALSE(Fog().enabled.value);
    // Destroying a volume takes it out of the blend too.
    auto* gone = MakeVolume("Gone", 1.0f, 0, 0.3f);
    // The frame lets the destruction take effect before the next blend.
    Destroy(&gone->gameObject());
    t.Frames(1);
    PostProcessStack::Get().Blend();
    EXPECT_FLOAT_EQ(Fog().density.value, 0.01f);
}

TEST_F(VolumeFixture, LocalVolumeFadesWithDistanceFromTheReferencePoint) {
    auto* v = MakeVolume("Cave", 1.0f, 0, 0.51f);
    v->isGlobal = false;
    // The box reaches 1 unit from its centre, so x = 3 is 2 units outside and x = 6 is 5 units
    // outside, past the blend distance of 4. At x = 3 the density is 0.01 + 0.5 * 0.75 = 0.385.
    v->size = {2, 2, 2};
    v->blendDistance = 4;
    auto& stack = PostProcessStack::Get();
    struct Case {
        float x, density;
    };
    // Inside: full; 2 units out of the box: factor 1 - 4/16; beyond the blend distance: nothing.
    for (Case c : {Case{0, 0.51f}, Case{3, 0.01f + 0.5f * 0.75f}, Case{6, 0.01f}}) {
        stack.Blend(Vector3{c.x, 0, 0});
        EXPECT_NEAR(Fog().density.value, c.density, 1e-6f) << "x " << c.x;
    }
    // Without a reference point a local volume adds nothing, and the default returns.
    stack.Blend(std::nullopt);  // nowhere to feel it from
    EXPECT_FLOAT_EQ(Fog().density.value, 0.01f);
}

TEST_F(VolumeFixture, DepthOfFieldFocusOnTheVolumesOwnProfile) {
    auto* v = t.Make<PostProcessVolume>("DOF");
    PostProcessProfile* shared = PostProcessProfile::Create("LevelSelect");
    auto* sharedDof = shared->AddSettings<DepthOfFieldSettings>();
    sharedDof->focusDistance.Override(15);
    v->sharedProfile = shared;
    // profile() gives the volume its own copy and the blend then uses that copy. Editing the
    // shared profile instead would change every volume that refers to it.
    auto* dof = v->profile()->GetSetting<DepthOfFieldSettings>();
    ASSERT_NE(dof, nullptr);
    EXPECT_NE(dof, sharedDof);
    dof->focusDistance.Override(0.5f);
    dof->aperture.Override(15);
    t.Frames(1);
    const auto& eff = PostProcessStack::Get().GetSettings<DepthOfFieldSettings>();
    EXPECT_FLOAT_EQ(eff.focusDistance.value, 0.5f);  // lands exactly at weight 1
    EXPECT_FLOAT_EQ(eff.aperture.value, 15.0f);
    // Focal length was not overridden in either profile, so it keeps its default of 50.
    EXPECT_FLOAT_EQ(eff.focalLength.value, 50.0f);
    EXPECT_FLOAT_EQ(sharedDof->focusDistance.value, 15.0f);  // the shared asset is untouched
}

TEST(StylizedFogSettings, StepsAsideWhileBuiltInFogIsOn) {
    testkit::TestWorld t;
    StylizedFogSettings fog;
    fog.enabled.Override(true);
    EXPECT_TRUE(fog.IsEnabledAndSupported());
    // The answer follows the global flag at the time of the call, even though the effect itself
    // stays enabled.
    RenderSettings::fog = true;
    EXPECT_FALSE(fog.IsEnabledAndSupported());
}

TEST(RenderSettings, EveryWorldStartsFromTheDefaults) {
    {
        testkit::TestWorld t;
        RenderSettings::fog = true;
        RenderSettings::fogDensity = 0.5f;
        // This material was created in the first world, so the setting must not carry over to the
        // next one.
        RenderSettings::skybox = Material::Create("Sky");
    }
    testkit::TestWorld t;
    EXPECT_FALSE(RenderSettings::fog.get());
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity.get(), 0.01f);
    EXPECT_EQ(RenderSettings::skybox.get(), nullptr);
}

TEST(RenderSettings, FogFactorFollowsTheMode) {
    testkit::TestWorld t;
    RenderSettings::fogStartDistance = 10.0f;
    RenderSettings::fogEndDistance = 110.0f;
    RenderSettings::fogDensity = 0.01f;
    struct Case {
        FogMode mode;
        float distance, factor;
    };
    // The factor is the share of fog, from 0 to 1. Linear gives (60 - 10) / (110 - 10) = 0.5 and
    // clamps before the start and past the end. At distance 100 density times distance is 1, so
    // both exponential modes agree; at 50 the squared mode uses 0.5 * 0.5 = 0.25, which tells them
    // apart.
    for (Case c : {Case{FogMode::Linear, 60, 0.5f}, Case{FogMode::Linear, 5, 0}, Case{FogMode::Linear, 200, 1},
                   Case{FogMode::Exponential, 100, 1 - std::exp(-1.0f)},
                   Case{FogMode::ExponentialSquared, 100, 1 - std::exp(-1.0f)},
                   Case{FogMode::ExponentialSquared, 50, 1 - std::exp(-0.25f)}}) {
        RenderSettings::fogMode = c.mode;
        EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.factor, 1e-5f);
    }
}

}  // namespace
