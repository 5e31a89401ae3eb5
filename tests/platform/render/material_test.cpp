/*
 * Checks how materials keep typed properties, keywords and a render queue, how shaders are
 * registered and found, and when a renderer swaps a shared material for a copy of its own. Each
 * test builds a TestWorld before it creates materials, shaders or renderers, and reaches the asset
 * registry and the log through it. Property ids are the exception: they have to stay the same from
 * one world to the next. Shared materials go in through the renderer's setters, and the first read
 * through material() or materials() decides whether a copy is made.
 */
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/resources.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Compares channel by channel with a tolerance, since blended colours carry float rounding. The
// checks are non-fatal, so one wrong colour reports every channel that is off.
void ExpectColor(const Color& a, const Color& b, float eps = 1e-5f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

TEST(Material, PropertiesReadBackByNameAndId) {
    testkit::TestWorld t;
    Material* m = Material::Create("Body", Shader::Find("Standard"));
    Texture2D* tex = t.world().assets().Create<Texture2D>("Ramp", 4, 1);

    m->SetColor("_EmissionColor", Color{0.1f, 0.2f, 0.3f, 0.4f});
    m->SetFloat("_BoostGlow", 2.5f);
    m->SetInt("_IsDirectional", 1);
    m->SetVector("_FogParams", Vector4{0.01f, 0, 300, 0});
    m->SetTexture("_FogGradient", tex);

    // The value was written by name and is read by id here, so both routes have to reach the same
    // stored property.
    const int emission = Shader::PropertyToID("_EmissionColor");
    ExpectColor(m->GetColor(emission), Color{0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_FLOAT_EQ(m->GetFloat("_BoostGlow"), 2.5f);
    EXPECT_EQ(m->GetInt("_IsDirectional"), 1);
    EXPECT_EQ(m->GetVector("_FogParams"), (Vector4{0.01f, 0, 300, 0}));
    EXPECT_EQ(m->GetTexture("_FogGradient"), tex);
    EXPECT_TRUE(m->HasProperty("_BoostGlow"));
    EXPECT_FALSE(m->HasProperty("_Missing"));

    // A missing property reads as zero rather than failing.
    EXPECT_EQ(m->GetFloat("_Missing"), 0.0f);
    ExpectColor(m->GetColor("_Missing"), Color::clear);
    EXPECT_EQ(m->GetTexture("_Missing"), nullptr);

    // Ints and floats read as each other, as do colours and vectors.
    EXPECT_FLOAT_EQ(m->GetFloat("_IsDirectional"), 1.0f);
    m->SetFloat("_Fade", 0.75f);
    // 0.75 would round to 1, so the expected 0 shows that a float read as an int loses its
    // fraction.
    EXPECT_EQ(m->GetInt("_Fade"), 0);
    EXPECT_EQ(m->GetVector("_EmissionColor"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(Material, MainColourIsTheColorProperty) {
    testkit::TestWorld t;
    Material* m = Material::Create("Trail", Shader::Find("Trail/Default"));
    ExpectColor(m->color(), Color::white);  // the shader's default
    // The main colour is written through the shorthand and read by name, then the other way round.
    // Both must share one stored value, or one side would keep a stale colour.
    m->SetColor(Color{1, 1, 1, 0});
    ExpectColor(m->GetColor("_Color"), Color{1, 1, 1, 0});
    m->SetColor("_Color", Color::red);
    ExpectColor(m->color(), Color::red);
    // A material without a shader still has a white main colour to tint with.
    Material bare;
    ExpectColor(bare.color(), Color::white);
}

TEST(Material, KeywordsSwitchIndependently) {
    testkit::TestWorld t;
    Material* m = Material::Create("Fog", Shader::Find("Hidden/Custom/StylizedFog"));
    m->EnableKeyword("STYLIZEDFOG_EXP2");
    m->EnableKeyword("STYLIZEDFOG_DISTANCE");
    m->DisableKeyword("STYLIZEDFOG_DISTANCE");
    // Disabling a keyword that was never enabled must be harmless. Two were enabled and one of
    // those was disabled, so one entry remains in the list below.
    m->DisableKeyword("NEVER_ENABLED");
    EXPECT_TRUE(m->IsKeywordEnabled("STYLIZEDFOG_EXP2"));
    EXPECT_FALSE(m->IsKeywordEnabled("STYLIZEDFOG_DISTANCE"));
    EXPECT_FALSE(m->IsKeywordEnabled("STYLIZEDFOG_LINEAR"));
    EXPECT_EQ(m->shaderKeywords().size(), 1u);
}

TEST(Material, RenderQueueFollowsShaderUntilOverridden) {
    testkit::TestWorld t;
    struct Case {
        const char* shader;
        int queue;
    };
    // With no override set, the queue is read from the shader: 2000 for the opaque one, 3000 for
    // the two transparent ones.
    for (Case c : {Case{"Standard", 2000}, Case{"Unlit/Transparent", 3000}, Case{"Particles/Standard Unlit", 3000}}) {
        Material* m = Material::Create("m", Shader::Find(c.shader));
        EXPECT_EQ(m->renderQueue(), c.queue) << c.shader;
    }
    Material* m = Material::Create("m", Shader::Find("Standard"));
    m->SetRenderQueue(3100);
    EXPECT_EQ(m->renderQueue(), 3100);
    // -1 removes the override instead of being stored as a queue, so the value drops from 3100
    // back to the shader's 2000. This also has to happen before the shader switch below, because a
    // queue that is still overridden would not move.
    m->SetRenderQueue(-1);
    EXPECT_EQ(m->renderQueue(), 2000);
    // Switching shader moves a material that follows its shader.
    m->SetShader(Shader::Find("Unlit/Transparent"));
    EXPECT_EQ(m->renderQueue(), 3000);
}

TEST(Shader, FindReturnsRegisteredShadersAndWarnsOnUnknown) {
    testkit::TestWorld t;
    Shader* tunnel = Shader::Register("Custom/Tunnel", RenderQueue::Transparent);
    EXPECT_EQ(Shader::Find("Custom/Tunnel"), tunnel);
    EXPECT_EQ(Shader::Find("Standard"), Shader::Find("Standard"));  // built-ins register once
    // An unknown name gives null, so callers must check the result; the name that failed is
    // written to the log.
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);
    EXPECT_TRUE(t.log().Contains("No/Such"));
}

TEST(Shader, PropertyIdsAreStableAcrossWorlds) {
    // Declared outside the inner scope so that the id outlives the first world, which is destroyed
    // before the second one is built.
    int id;
    {
        testkit::TestWorld t;
        id = Shader::PropertyToID("_StableAcrossWorlds");
    }
    testkit::TestWorld t;
    EXPECT_EQ(Shader::PropertyToID("_StableAcrossWorlds"), id);
    EXPECT_NE(Shader::PropertyToID("_Other"), id);
    EXPECT_EQ(Shader::IDToName(id), "_StableAcrossWorlds");
}

TEST(Material, LerpMovesSharedColourFloatAndVectorPropertiesOnly) {
    testkit::TestWorld t;
    // Lerp needs no shader: these materials hold just the properties set on them here.
    Material a, b, out;
    a.SetColor("_Color", Color{0, 0, 0, 1});
    b.SetColor("_Color", Color{1, 0.5f, 0, 0});
    a.SetFloat("_Glossiness", 0.2f);
    b.SetFloat("_Glossiness", 0.6f);
    a.SetVector("_Wind", Vector4{0, 0, 0, 0});
    b.SetVector("_Wind", Vector4{4, 8, 0, 0});
    a.SetFloat("_OnlyInA", 5);
    a.SetInt("_Mode", 0);
    b.SetInt("_Mode", 4);
    out.SetFloat("_OnlyInA", -1);
    out.SetInt("_Mode", 7);

    out.Lerp(a, b, 0.25f);
    // At 0.25 red goes from 0 to 0.25, green reaches a quarter of 0.5, which is 0.125, and alpha
    // falls from 1 to 0.75.
    ExpectColor(out.color(), Color{0.25f, 0.125f, 0, 0.75f});
    // 0.2 + (0.6 - 0.2) * 0.25 = 0.3, and the wind vector likewise reaches a quarter of (4, 8).
    EXPECT_FLOAT_EQ(out.GetFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(out.GetVector("_Wind"), (Vector4{1, 2, 0, 0}));
    EXPECT_EQ(out.GetFloat("_OnlyInA"), -1);  // not on both sides: untouched
    EXPECT_EQ(out.GetInt("_Mode"), 7);        // ints are not interpolated

    out.Lerp(a, b, 3.0f);  // t clamps to 1
    ExpectColor(out.color(), b.color());
    // A negative factor clamps to 0. The output held b's colour from the call before, so getting
    // a's colour back shows that the result comes from the two inputs and not from what was there.
    out.Lerp(a, b, -1.0f);
    ExpectColor(out.color(), a.color());
}

TEST(Material, CopyPropertiesTakesValuesAndKeywordsButKeepsShader) {
    testkit::TestWorld t;
    Material* src = Material::Create("Src", Shader::Find("Unlit/Transparent"));
    src->SetFloat("_Fade", 0.5f);
    src->EnableKeyword("GLOW");
    Material* dst = Material::Create("Dst", Shader::Find("Standard"));
    dst->SetFloat("_Other", 1);
    // The copy replaces the property set and does not merge into it: "_Other" existed only on the
    // target and is gone afterwards. The shader stays "Standard", although the source uses another
    // one.
    dst->CopyPropertiesFromMaterial(*src);
    EXPECT_FLOAT_EQ(dst->GetFloat("_Fade"), 0.5f);
    EXPECT_TRUE(dst->IsKeywordEnabled("GLOW"));
    EXPECT_FALSE(dst->HasProperty("_Other"));
    EXPECT_EQ(dst->shaderName(), "Standard");
}

TEST(Renderer, MaterialInstancesAreIndependentOfTheSharedMaterial) {
    testkit::TestWorld t;
    Material* shared = Material::Create("Bird", Shader::Find("Standard"));
    shared->SetColor(Color::white);
    auto* r1 = t.Make<MeshRenderer>("A");
    auto* r2 = t.Make<MeshRenderer>("B");
    r1->SetSharedMaterial(shared);
    r2->SetSharedMaterial(shared);

    // The first access makes the copy and puts it in the renderer's slot, which is why
    // sharedMaterial() returns the copy from then on. Later calls return the same pointer, so
    // edits made through it add up.
    Material* own = r1->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->name, "Bird (Instance)");
    EXPECT_EQ(r1->material(), own);  // made once
    EXPECT_EQ(r1->sharedMaterial(), own);
    EXPECT_EQ(t.world().assets().Find<Material>("Bird (Instance)"), own);  // registry-owned

    own->SetColor(Color::red);
    // The second renderer still points at the original, so a colour change on the copy must show
    // in neither the original nor that renderer.
    ExpectColor(shared->color(), Color::white);
    ExpectColor(r2->sharedMaterial()->color(), Color::white);
    // The copy starts from the shared values and keeps its shader.
    EXPECT_EQ(own->shader(), shared->shader());
}

TEST(Renderer, MaterialsInstancesEveryFilledSlotAndKeepsEmptyOnes) {
    testkit::TestWorld t;
    Material* a = Material::Create("A");
    Material* b = Material::Create("B");
    auto* r = t.Make<MeshRenderer>();
    // The middle slot is left null on purpose. Slots match by index, so dropping the empty one
    // would shift the last material to the wrong place.
    r->SetSharedMaterials({a, nullptr, b});
    auto mats = r->materials();
    ASSERT_EQ(mats.size(), 3u);
    EXPECT_NE(mats[0], a);
    EXPECT_EQ(mats[1], nullptr);
    EXPECT_NE(mats[2], b);
    EXPECT_EQ(r->materials(), mats);  // no second round of copies

    // Materials given with SetMaterials count as the renderer's own: no copy on access.
    Material* shared = Material::Create("Storm copy");
    auto* g1 = t.Make<MeshRenderer>();
    auto* g2 = t.Make<MeshRenderer>();
    // Both renderers get the same pointer and neither copies it, so a change to this material
    // shows on both.
    g1->SetMaterials({shared});
    g2->SetMaterials({shared});
    EXPECT_EQ(g1->material(), shared);
    EXPECT_EQ(g2->materials().front(), shared);
    // Assigning shared materials starts over.
    g1->SetSharedMaterial(shared);
    EXPECT_NE(g1->material(), shared);
}

TEST(Renderer, MaterialOnARendererWithoutOneIsAFreshDefault) {
    testkit::TestWorld t;
    auto* r = t.Make<MeshRenderer>();
    Material* m = r->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shaderName(), "Standard");
    // Seeing the new queue through sharedMaterial() proves that the default material was stored in
    // the renderer and not just returned.
    m->SetRenderQueue(2500);
    EXPECT_EQ(r->sharedMaterial()->renderQueue(), 2500);
}

TEST(Resources, FindsAssetsByPathAndReadsMissingOnesAsEmpty) {
    testkit::TestWorld t;
    // The material's name doubles as its load path. LoadAll takes the part before the slash as a
    // folder, so it finds the two under "Materials" and leaves out "Other/Rock".
    Material* storm = Material::Create("Materials/storm_Rock");
    Material::Create("Materials/Rock");
    Material::Create("Other/Rock");
    EXPECT_EQ(Resources::Load<Material>("Materials/storm_Rock"), storm);
    EXPECT_EQ(Resources::Load<Material>("Materials/storm_Tree"), nullptr);
    EXPECT_EQ(Resources::LoadAll<Material>("Materials").size(), 2u);
}

}  // namespace
