// The GPU cache lets go of the copies of emptied meshes and uploads them again when refilled; the
// lit-colour cache lights still draws once and forgets them when they go.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/time.h"
#include "platform/gl/gpu_cache.h"
#include "platform/gl/lit_colour_cache.h"
#include "platform/render/mesh.h"
#include "platform/window/test_display.h"
#include "support/test_world.h"

namespace {

void FillTriangle(engine::Mesh& mesh) {
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetTriangles({0, 1, 2});
    mesh.MarkModified();
}

TEST(GpuCache, AnEmptiedMeshLosesItsGpuCopyAndGetsItBackWhenRefilled) {
    std::string why;
    std::unique_ptr<engine::Window> window = testkit::OpenTestWindow(16, 16, &why);
    if (!window) GTEST_SKIP() << "no display for GL tests: " << why;
    testkit::TestWorld world;
    engine::Mesh landscape, bird, neverFilled;
    FillTriangle(landscape);
    FillTriangle(bird);
    {
        engine::GpuCache cache;
        cache.Mesh(landscape);
        cache.Mesh(bird);
        cache.Mesh(neverFilled);
        ASSERT_EQ(cache.meshesHeld(), 3u);

        landscape.Clear();
        bird.MarkModified();  // changed but not empty: keeps its copy
        cache.ReleaseEmptiedMeshes();
        EXPECT_EQ(cache.meshesHeld(), 2u) << "only the emptied mesh is let go";

        FillTriangle(landscape);
        EXPECT_EQ(cache.Mesh(landscape).triangles, 1) << "refilled, it is uploaded again";
        EXPECT_EQ(cache.meshesHeld(), 3u);

        // Drawing alone runs the sweep about once a second.
        landscape.Clear();
        engine::Time::frameCount += 30;
        cache.Mesh(bird);
        EXPECT_EQ(cache.meshesHeld(), 3u) << "not yet";
        engine::Time::frameCount += 30;
        cache.Mesh(bird);
        EXPECT_EQ(cache.meshesHeld(), 2u);
    }  // the cache frees its GL objects while the window's context still lives
}

}  // namespace

// Lit colours are worked out only for a draw whose inputs held still since the frame before, are
// dropped the moment one changes, and are freed once the draw is no longer asked for.
TEST(LitColourCache, LightsADrawOnlyWhileItsInputsHoldStillAndForgetsDrawsNoLongerAsked) {
    std::string why;
    std::unique_ptr<engine::Window> window = testkit::OpenTestWindow(16, 16, &why);
    if (!window) GTEST_SKIP() << "no display for GL tests: " << why;
    testkit::TestWorld world;
    engine::Mesh mesh;
    FillTriangle(mesh);
    engine::GpuCache gpu;
    engine::LitColourCache cache;
    const engine::GpuMesh& g = gpu.Mesh(mesh);
    engine::LitInputs in;
    in.mesh = &mesh;
    in.version = mesh.version();
    in.vbo = g.vbo;
    in.basis[0] = in.basis[4] = in.basis[8] = 1;
    in.color = engine::Color::white;
    in.light = {{0, 1, 0}, {1, 1, 1}, {0.2f, 0.2f, 0.2f}, {0.1f, 0.1f, 0.1f}};
    const int draw = 0, other = 0;
    int frame = 1;
    EXPECT_EQ(cache.Vao(&draw, 0, mesh, g, in, frame++), 0u) << "new: lit in the shader";
    EXPECT_NE(cache.Vao(&draw, 0, mesh, g, in, frame++), 0u) << "held still for a frame: lit here";
    EXPECT_EQ(cache.Vao(&draw, 1, mesh, g, in, frame++), 0u) << "another submesh is another draw";

    struct Change {
        const char* what;
        void (*apply)(engine::LitInputs&);
    };
    const Change changes[] = {
        {"rotation or scale", [](engine::LitInputs& i) { i.basis[0] = 2; }},
        {"material colour", [](engine::LitInputs& i) { i.color.g = 0.5f; }},
        {"emission", [](engine::LitInputs& i) { i.emission.r = 0.1f; }},
        {"sun", [](engine::LitInputs& i) { i.light.sunColor.x = 0.5f; }},
        {"ambient", [](engine::LitInputs& i) { i.light.ambientGround.y = 0.3f; }},
        {"mesh version", [](engine::LitInputs& i) { ++i.version; }},
        {"GPU copy", [](engine::LitInputs& i) { ++i.vbo; }},
    };
    for (const Change& c : changes) {
        c.apply(in);
        EXPECT_EQ(cache.Vao(&draw, 0, mesh, g, in, frame++), 0u) << c.what << " changed: lit in the shader at once";
        EXPECT_NE(cache.Vao(&draw, 0, mesh, g, in, frame++), 0u) << c.what << ": lit here again a frame later";
    }

    cache.Vao(&other, 0, mesh, g, in, frame);
    EXPECT_EQ(cache.held(), 3u);
    const int otherAsked = frame;
    for (int k = 0; k < engine::LitColourCache::kForgetFrames; ++k) cache.Vao(&draw, 0, mesh, g, in, ++frame);
    cache.Forget(frame);
    EXPECT_EQ(cache.held(), 1u) << "the draws not asked for since frame " << otherAsked << " are freed";
    EXPECT_NE(cache.Vao(&draw, 0, mesh, g, in, ++frame), 0u) << "the one still drawn keeps its colours";
}
