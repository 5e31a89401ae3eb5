// The small render helpers: render-queue override, trail noise, flipbooks and particle proximity.
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_system_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "platform/render/trail_renderer.h"
#include "platform/ui/image.h"
#include "render/proximity_scale.h"
#include "render/set_shader_render_order.h"
#include "render/simple_flipbook.h"
#include "render/simple_ui_flipbook.h"
#include "render/trail_renderer_noise.h"
#include "support/test_world.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::Vector4;

// The component gives its renderer a material of its own before changing the queue; writing to the
// shared one would move every object that uses it.
TEST(SetShaderRenderOrder, MovesOnlyItsOwnRenderersMaterialToTheQueue) {
    testkit::TestWorld t;
    auto* shared = engine::Material::Create("leaves", engine::Shader::Find("Standard"));
    GameObject* a = engine::CreatePrimitive(engine::PrimitiveType::Cube, "A");
    GameObject* b = engine::CreatePrimitive(engine::PrimitiveType::Cube, "B");
    a->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    b->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    // The queue is set after the component has been added, so it must not be read before the first
    // frame.
    a->AddComponent<SetShaderRenderOrder>()->renderQueueToSet = 3100;
    // An object without a renderer must be passed over quietly; the error count at the end checks
    // this.
    t.Make<SetShaderRenderOrder>("No renderer");
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->sharedMaterial()->renderQueue(), 2000) << "not before the first frame";

    t.Frames(1);
    EXPECT_EQ(a->GetComponent<engine::MeshRenderer>()->sharedMaterial()->renderQueue(), 3100);
    EXPECT_EQ(shared->renderQueue(), 2000) << "the shared material is left alone";
    EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial(), shared);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST(TrailRendererNoise, WobblesEveryPointByPerlinNoiseScaledByFrameTimeAndStrength) {
    testkit::TestWorld t(0.1);
    auto* trail = t.Make<engine::TrailRenderer>("Trail");
    // With emission off and a lifetime of 100 s, the trail neither adds nor drops points, so moved
    // can be compared with start index by index.
    trail->emitting = false;
    trail->time = 100;
    const std::vector<Vector3> start{{0.3f, 1.7f, -2.2f}, {5.1f, 0.4f, 9.6f}, {-3.3f, 2.9f, 0.8f}};
    trail->SetPositions(start);
    auto* noise = trail->gameObject().AddComponent<TrailRendererNoise>();
    noise->noiseStrength = 3;
    noise->noiseFrequency = 0.7f;

    t.Frames(1);
    const std::vector<Vector3> moved = trail->GetPositions();
    ASSERT_EQ(moved.size(), start.size());
    // Frame time times strength: 0.1 * 3 = 0.3, so an offset is at most 0.15 on an axis.
    const float k = 0.1f * 3;
    for (size_t i = 0; i < start.size(); ++i) {
        const Vector3 v = start[i] * 0.7f;
        // Each axis samples the noise on its own diagonal, at the coordinate times the frequency;
        // x = 0.3 samples at 0.21. Only y and z halve the noise before subtracting 0.5, so with
        // noise from 0 to 1 they range from -0.5 to 0, while x swings both ways.
        const Vector3 want = start[i] + Vector3{engine::Mathf::PerlinNoise(v.x, v.x) - 0.5f,
                                                engine::Mathf::PerlinNoise(v.y, v.y) * 0.5f - 0.5f,
                                                engine::Mathf::PerlinNoise(v.z, v.z) * 0.5f - 0.5f} * k;
        EXPECT_TRUE(Vector3::Approximately(moved[i], want, 1e-5f)) << i;
        const Vector3 offset = moved[i] - start[i];
        EXPECT_LE(std::abs(offset.x), 0.5f * k + 1e-6f);
        EXPECT_LE(offset.y, 1e-6f) << "y only drifts down";
        EXPECT_LE(offset.z, 1e-6f) << "z only drifts back";
        EXPECT_GE(offset.y, -0.5f * k - 1e-6f);
    }
    EXPECT_GT(trail->GetPointAge(0), 0.05f) << "rewritten points keep their age";
}

struct Flipbook : ::testing::Test {
    testkit::TestWorld t{0.125};
    std::vector<GameObject*> pages;
    SimpleFlipbook* book = nullptr;

    // Adding the component wakes it while its page list is still empty, so that first Awake has
    // nothing to hide. The second call, with the pages in place, hides them; Awake must therefore
    // bear being run twice.
    void Build(int count, bool useUnscaled = true) {
        for (int i = 0; i < count; ++i) pages.push_back(GameObject::Create("Page"));
        auto* go = GameObject::Create("Book");
        book = go->AddComponent<SimpleFlipbook>();  // wakes before its pages are set
        book->useUnscaled = useUnscaled;
        for (GameObject* p : pages) book->pages.emplace_back(p);
        book->Awake();  // as a content builder wires it: pages set, then woken
    }
    // Gives the index of the one visible page, -1 for none and -2 for several. No test expects -2,
    // so two pages showing at once always fail.
    int Shown() const {
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
        return shown;
    }
};

TEST_F(Flipbook, HidesEveryPageThenTurnsOnePageEachDelay) {
    Build(3);
    EXPECT_EQ(Shown(), -1);
    // 0.25 s per page at 0.125 s a frame: the first frame turns at once, then every second frame.
    const int want[] = {1, 1, 2, 2, 0, 0, 1};
    for (int expected : want) {
        t.Frames(1);
        EXPECT_EQ(Shown(), expected) << "frame " << engine::Time::frameCount;
    }
}

// With one page, the page being left is also the page being turned to. Hiding the old one after
// showing the new one would leave nothing visible. An empty book must neither move its index nor
// log an error.
TEST_F(Flipbook, ASinglePageKeepsShowingAndNoPagesIsHarmless) {
    Build(1);
    t.Frames(5);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(book->currentPage, 0);

    auto* empty = t.Make<SimpleFlipbook>("Empty");
    t.Frames(3);
    EXPECT_EQ(empty->currentPage, 0);
    EXPECT_EQ(t.log().CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(Flipbook, TurnsOnUnscaledTimeWhilePausedUnlessToldOtherwise) {
    Build(2);
    engine::Time::timeScale = 0;
    // Two frames of 0.125 s make one delay, so frame 1 turns to page 1 and frame 3 back to page 0,
    // leaving the timer freshly refilled.
    t.Frames(3);
    EXPECT_EQ(book->currentPage, 0) << "turned at frames 1 and 3";

    book->useUnscaled = false;
    t.Frames(4);
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_FLOAT_EQ(book->delayTimer, 0.25f) << "scaled time stopped the timer right after a turn";
}

struct UIFlipbook : ::testing::Test {
    testkit::TestWorld t{0.25};
    SimpleUIFlipbook* book = nullptr;
    engine::Image* img = nullptr;

    // The image is added before the flipbook, which finds it on its own object without waiting for
    // a frame. The sprite name set here is a marker that shows whether the flipbook ever wrote to
    // the image.
    void Build(int frames) {
        auto* go = GameObject::Create("Icon");
        img = go->AddComponent<engine::Image>();
        img->sprite = "untouched";
        book = go->AddComponent<SimpleUIFlipbook>();
        for (int i = 0; i < frames; ++i) book->frames.push_back(engine::Sprite::Create("frame" + std::to_string(i)));
        book->speed = 2;  // half a frame per 0.25 s step
    }
};

TEST_F(UIFlipbook, PlaysFramesAtItsSpeedAndWrapsExactlyAtTheEnd) {
    Build(4);
    ASSERT_EQ(book->img.get(), img);
    // The playhead moves before the sprite is chosen by its whole part: 0.5 shows frame0, 1.0 and
    // 1.5 show frame1, and so on. That is why frame0 comes only once before frame1.
    const char* want[] = {"frame0", "frame1", "frame1", "frame2", "frame2", "frame3", "frame3", "frame0"};
    for (const char* name : want) {
        t.Frames(1);
        EXPECT_EQ(img->sprite, name) << "playhead " << book->playhead;
    }
    EXPECT_FLOAT_EQ(book->playhead, 0) << "landing exactly on the frame count wraps to frame 0";

    book->playhead = 3.75f;
    book->speed = 2 * 4 * 10 + 1;  // ten loops and a quarter frame per step
    t.Frames(1);
    // One step is 81 * 0.25 = 20.25 frames, which takes the playhead from 3.75 to 24. That is six
    // whole loops of four, so it ends at 0, as the expected sum does. Subtracting the frame count
    // just once would leave 20.
    EXPECT_NEAR(book->playhead, 3.75f + 10.25f - 4 * 3.5f, 1e-3f);
}

TEST_F(UIFlipbook, NeedsTwoFramesAndCanRunOnUnscaledTime) {
    Build(1);
    t.Frames(3);
    // A lone frame is not even written to the image, and the playhead does not move.
    EXPECT_EQ(img->sprite, "untouched");
    EXPECT_EQ(book->playhead, 0);

    book->frames.push_back(engine::Sprite::Create("second"));
    engine::Time::timeScale = 0;
    t.Frames(2);
    EXPECT_EQ(book->playhead, 0) << "scaled time stopped";
    book->unscaled = true;
    // Two unscaled steps of half a frame bring the playhead to 1, the second sprite, although the
    // time scale is still 0.
    t.Frames(2);
    EXPECT_EQ(img->sprite, "second");

    book->speed = -2;  // played backwards it wraps from the other end instead of indexing before 0
    // Going back by halves, the playhead runs 0.5, 0, -0.5, and the last wraps to 1.5 with two
    // frames.
    t.Frames(3);
    EXPECT_GE(book->playhead, 0);
    EXPECT_LT(book->playhead, 2);
}

struct Proximity : ::testing::Test {
    testkit::TestWorld t;
    engine::ParticleSystem* ps = nullptr;
    proximity_scale* prox = nullptr;

    void Build(engine::ParticleSystemSimulationSpace space, const std::vector<Vector3>& at) {
        auto* go = GameObject::Create("Sparks");
        ps = go->AddComponent<engine::ParticleSystem>();
        ps->main.simulationSpace = space;
        // With no autoplay, no emission and a lifetime of 100 s, the particles set by hand are the
        // only ones and outlast the test, so index i stays the particle given at position i.
        ps->main.playOnAwake = false;
        ps->emission.enabled = false;
        go->AddComponent<engine::ParticleSystemRenderer>();
        std::vector<engine::Particle> particles;
        for (const Vector3& p : at) {
            engine::Particle q;
            q.position = p;
            q.startLifetime = q.remainingLifetime = 100;
            particles.push_back(q);
        }
        ps->SetParticles(particles);
        prox = go->AddComponent<proximity_scale>();
        // The order of the points matters: the near one at the origin is measured first and the
        // far one last, and scale_factor keeps the last distance.
        prox->level_pos.emplace_back(&GameObject::Create("Near point")->transform());
        auto* far = GameObject::Create("Far point");
        far->transform().SetPosition({0, 100, 0});
        prox->level_pos.emplace_back(&far->transform());
    }
    Vector4 Data(int i) {
        std::vector<Vector4> data;
        ps->GetCustomParticleData(data, engine::ParticleSystemCustomData::Custom1);
        // at() throws on a missing entry, so a stream that was never filled fails the test instead
        // of reading past the end.
        return data.at(size_t(i));
    }
};

// Compares each component within 1e-4, since the distances are computed in floats.
bool Same(const Vector4& a, const Vector4& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f &&
           std::abs(a.w - b.w) < 1e-4f;
}

TEST_F(Proximity, NearParticlesCarryTheirDistanceAndFarOnesTheFarValues) {
    Build(engine::ParticleSystemSimulationSpace::World, {{2, 0, 0}, {0, 8, 0}, {0, 0, 0.5f}, {0, 0, -5}});
    prox->min_dist = 1;
    t.Frames(1);
    EXPECT_TRUE(ps->GetComponent<engine::ParticleSystemRenderer>()->IsVertexStreamEnabled(
        engine::ParticleSystemVertexStream::Custom1XYZW));
    // This particle is 2 m from the near point but about 100 m from the other. The later, distant
    // point must not overwrite the result of the near one.
    EXPECT_TRUE(Same(Data(0), {2, 1, 5, 1}));
    EXPECT_TRUE(Same(Data(1), {1, 0, 1, 0})) << "beyond max_dist";
    // At 0.5 m the particle is closer than min_dist = 1, so it gets fixed values instead of its
    // distance. Only the last component tells it from the far case: 1 here, 0 there.
    EXPECT_TRUE(Same(Data(2), {0, 0, 1, 1})) << "inside min_dist";
    EXPECT_TRUE(Same(Data(3), {5, 1, 5, 1})) << "exactly at max_dist is neither near nor far";
    // From (0, 0, -5) to (0, 100, 0) is the square root of 10025, about 100.12.
    EXPECT_NEAR(prox->scale_factor, Vector3::Distance({0, 0, -5}, {0, 100, 0}), 1e-3f)
        << "the last distance computed: last particle to the last point";

    t.Frames(1);  // a far particle's stored 1 reads as near again, and is measured anew
    EXPECT_TRUE(Same(Data(0), {2, 1, 5, 1}));
    EXPECT_TRUE(Same(Data(1), {1, 0, 1, 0}));
}

TEST_F(Proximity, LocalParticlesAreMeasuredWhereTheyAreInTheWorld) {
    Build(engine::ParticleSystemSimulationSpace::Local, {{0, 0, 0}});
    // The particle stays at its local origin and moves with the object, 3 m from the near point.
    // Using its stored position unconverted would measure 0.
    ps->transform().SetPosition({3, 0, 0});
    t.Frames(1);
    EXPECT_TRUE(Same(Data(0), {3, 0, 5, 1}));
}

}  // namespace
