/*
 * Tweens material colours through two routes: a material named together with an owning object, and
 * a renderer that supplies its own material. The checks look at which channels and which material
 * instance are written, and at what ends the tween.
 */
#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "tween_fixture.h"

using namespace engine;
using tweentest::Stage;

TEST(MaterialTween, AlphaFadesOnlyTheAlphaOfTheColour) {
    Stage w;
    Material* glow = Material::Create("Glow");
    glow->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, 1});
    Tween::Alpha(w.body, glow, 0, 1, "_TintColor");
    w.Seconds(0.5);
    EXPECT_NEAR(glow->GetColor("_TintColor").a, 0.5f, 1e-5f);
    // Changes the colour halfway. A tween that had stored the whole colour at its start would
    // write the old green and blue back.
    glow->SetColor("_TintColor", {1, 0, 0, glow->GetColor("_TintColor").a});  // recoloured meanwhile
    w.Seconds(0.5);
    const Color c = glow->GetColor("_TintColor");
    EXPECT_EQ(c.a, 0);
    EXPECT_EQ(c.r, 1) << "the colour set meanwhile stays";
    EXPECT_EQ(c.g, 0);

    Tween::Color(w.body, glow, Color::blue, 1);
    w.Seconds(1);
    EXPECT_EQ(glow->color(), Color::blue);
}

TEST(MaterialTween, RendererAlphaWorksOnItsOwnInstanceAndEndsWithTheRenderer) {
    Stage w;
    Material* shared = Material::Create("Ring");
    auto* ring = w.body->AddComponent<MeshRenderer>();
    ring->SetSharedMaterial(shared);
    Tween::Alpha(ring, 0, 1);
    w.Seconds(1);
    EXPECT_EQ(ring->material()->color().a, 0);
    // Fading the shared material directly would have faded every renderer that uses it.
    EXPECT_EQ(shared->color().a, 1) << "other renderers sharing the material keep it";

    int completions = 0;
    Tween::Alpha(ring, 1, 1).OnComplete([&] { ++completions; });
    w.Seconds(0.5);
    // The body stays alive, so the tween must be tied to the renderer itself.
    Destroy(ring);
    w.Seconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tween::Count(), 0);
}
