// The GPU cache lets go of the copies of emptied meshes and uploads them again when refilled.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/time.h"
#include "platform/gl/gpu_cache.h"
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
