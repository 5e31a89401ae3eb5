// Procedural bird models: every kind has its parts and stays within the triangle budget, the
// shapes differ by model, colours come from the kind, and kinds that look alike share meshes.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include <string>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/birds/bird_poser.h"
#include "levels/bird_data.h"
#include "platform/animation/animator_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::Vector3;

// Two loops walk this list: the per-model part checks and the shape count, which expects one
// distinct shape per entry. A model that is not named here is covered by neither.
const char* const kModels[] = {"songbird", "finch", "owl", "swift", "raptor", "parrot", "toucan", "hummingbird"};

// Sets the name, the model and three colours and leaves all other BirdData fields at their
// defaults. The default colours lie far apart, so a part's colour can be told from the others.
BirdData Kind(const std::string& model, Color body = {0.8f, 0.2f, 0.1f, 1}, Color wing = {0.2f, 0.3f, 0.6f, 1},
              Color accent = {1, 0.8f, 0, 1}) {
    BirdData k;
    k.name = "Test_" + model;
    k.model = model;
    k.bodyColor = body;
    k.wingColor = wing;
    k.accentColor = accent;
    return k;
}

// Compares each channel on its own and ignores alpha. With the 0.02 limit, a red of 0.70 matches
// 0.71 but not 0.73.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
}

// Null means either that no child has this path or that the child carries no MeshFilter. The first
// test asserts on the result; the later ones dereference it at once and so rely on the part being
// there.
engine::Mesh* MeshOf(engine::Transform& root, const char* path) {
    engine::Transform* part = root.Find(path);
    if (!part) return nullptr;
    auto* filter = part->gameObject().GetComponent<engine::MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

TEST(BirdModel, EveryModelHasItsPartsFlatShadedAndUnderTheBudget) {
    testkit::TestWorld t;
    for (const char* model : kModels) {
        const BirdData kind = Kind(model);
        engine::GameObject* bird = content::birds::BuildBirdModel(nullptr, kind);
        engine::Transform& root = bird->transform();
        // A failed ASSERT leaves the whole test, so the remaining models go unchecked, while a
        // failed EXPECT lets the loop carry on.
        ASSERT_NE(bird->GetComponent<content::birds::BirdPoser>(), nullptr) << model;

        for (const char* path : {"Body", "Body/Head", "Body/Head/Beak", "Body/Tail", "Body/Wing_L", "Body/Wing_R",
                                 "Body/Wing_L/WingTip_L", "Body/Wing_R/WingTip_R", "Body/Feet"}) {
            engine::Mesh* mesh = MeshOf(root, path);
            ASSERT_NE(mesh, nullptr) << model << ": " << path;
            EXPECT_NE(root.Find(path)->gameObject().GetComponent<engine::MeshRenderer>(), nullptr) << model << ": " << path;
            ASSERT_GT(mesh->triangles().size(), 0u) << model << ": " << path;
            // Colours and normals run parallel to the vertices: one triangle index picks from all
            // three arrays, so equal lengths are needed before the indexing below.
            ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
            ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
            // Flat: each face has one normal, and its winding agrees with it.
            const auto tris = mesh->triangles();
            // Indices come in threes, one triple per triangle.
            for (size_t i = 0; i < tris.size(); i += 3) {
                const Vector3 &a = mesh->vertices[tris[i]], &b = mesh->vertices[tris[i + 1]], &c = mesh->vertices[tris[i + 2]];
                const Vector3 n = mesh->normals[tris[i]];
                // The comparison is exact. Two faces that meet at an angle cannot share a vertex
                // here, because one vertex stores a single normal; each needs its own copy of the
                // corner.
                ASSERT_EQ(n, mesh->normals[tris[i + 1]]);
                ASSERT_EQ(n, mesh->normals[tris[i + 2]]);
                // The cross product of two edges gives the side the winding faces. For a =
                // (0,0,0), b = (1,0,0), c = (0,1,0) it is (0,0,1), so a normal of (0,0,1) gives 1
                // and passes; swapping b and c gives -1. A triangle with no area gives 0 and fails
                // too.
                ASSERT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), n), 0) << model << ": " << path;
            }
        }
        // Only the presence of the tip transforms matters, not a mesh: the poser and rig tests
        // read the wingtip positions from them.
        EXPECT_NE(root.Find("Body/Wing_L/WingTip_L/Tip_L"), nullptr);
        EXPECT_NE(root.Find("Body/Wing_R/WingTip_R/Tip_R"), nullptr);
        EXPECT_FALSE(root.Find("Body/Feet")->gameObject().activeSelf()) << "feet show only while perched";

        const int triangles = content::birds::CountTriangles(root);
        // Both limits are strict, so 151 to 599 triangles pass.
        EXPECT_LT(triangles, 600) << model;
        EXPECT_GT(triangles, 150) << model << ": too crude to read as a bird";
    }
}

TEST(BirdModel, BodyFacesPointOutwardSoTheSunLightsTheBack) {
    testkit::TestWorld t;
    const BirdData kind = Kind("songbird");
    engine::Transform& root = content::birds::BuildBirdModel(nullptr, kind)->transform();
    engine::Mesh* body = MeshOf(root, "Body");
    int up = 0, topFaces = 0;
    const auto tris = body->triangles();
    for (size_t i = 0; i < tris.size(); i += 3) {
        // The mean of the three corners decides whether a face belongs to the back.
        const Vector3 centre = (body->vertices[tris[i]] + body->vertices[tris[i + 1]] + body->vertices[tris[i + 2]]) / 3.0f;
        // Faces centred lower than this, on the flanks and the belly, may rightly look sideways or
        // down, so they are left out.
        if (centre.y < 0.05f) continue;
        ++topFaces;
        // One corner's normal is enough, since all three corners of a flat face carry the same
        // one.
        if (body->normals[tris[i]].y > 0) ++up;
    }
    // Without this check a body with no faces above the limit would pass the next line as 0 == 0.
    EXPECT_GT(topFaces, 8);
    EXPECT_EQ(up, topFaces) << "faces on the back look up";
}

TEST(BirdModel, ColoursComeFromTheKind) {
    testkit::TestWorld t;
    const Color body{0.7f, 0.1f, 0.1f, 1}, wing{0.1f, 0.2f, 0.7f, 1}, accent{0.95f, 0.85f, 0.1f, 1};
    const BirdData kind = Kind("songbird", body, wing, accent);
    engine::Transform& root = content::birds::BuildBirdModel(nullptr, kind)->transform();
    // True as soon as one vertex is close to the colour, so a part may carry further colours and
    // still pass.
    auto has = [&](const char* path, const Color& c) {
        for (const Color& v : MeshOf(root, path)->colors)
            if (Near(v, c)) return true;
        return false;
    };
    EXPECT_TRUE(has("Body", body));
    EXPECT_TRUE(has("Body/Head", body));
    EXPECT_TRUE(has("Body/Wing_L", wing));
    EXPECT_TRUE(has("Body/Tail", wing));
    EXPECT_TRUE(has("Body/Head/Beak", accent));
    // The negative case matters: if each part were painted with all three colours, the checks
    // above would still pass.
    EXPECT_FALSE(has("Body", wing));
}

TEST(BirdModel, ShapesDifferByModelAsTheirBirdsDo) {
    testkit::TestWorld t;
    // beak and tail are ratios to the body's length and chord is the outer wing's depth over its
    // width, so the model's scale cancels out of them. span and size do include the scale, so they
    // compare birds as they stand in the world.
    struct Measure {
        float beak, span, chord, tail, size;
    };
    auto measure = [&](const char* model) {
        const BirdData kind = Kind(model);
        engine::Transform& root = content::birds::BuildBirdModel(nullptr, kind)->transform();
        // Mesh bounds do not include the transform, so the scale is applied by hand. Its x value
        // also serves for the body's z length, which takes the scale to be the same on both axes.
        const float s = root.localScale.x;
        auto extent = [&](const char* path) { return MeshOf(root, path)->bounds().size(); };
        const Vector3 inner = extent("Body/Wing_L"), outer = extent("Body/Wing_L/WingTip_L");
        // span covers one wing, inner plus outer part: widths of 0.4 and 0.5 at scale 1.2 give
        // 1.08.
        return Measure{extent("Body/Head/Beak").z / extent("Body").z, (inner.x + outer.x) * s,
                       outer.z / outer.x, extent("Body/Tail").z / extent("Body").z, extent("Body").z * s};
    };
    std::set<std::string> seen;
    for (const char* model : kModels) {
        const Measure m = measure(model);
        // Three decimals make the key, so models that agree in all four numbers after rounding
        // count as one. chord is not part of the key.
        seen.insert(fmt::format("{:.3f} {:.3f} {:.3f} {:.3f}", m.beak, m.span, m.tail, m.size));
    }
    EXPECT_EQ(seen.size(), std::size(kModels)) << "no two models look the same";

    const Measure toucan = measure("toucan"), finch = measure("finch"), humming = measure("hummingbird"),
                  raptor = measure("raptor"), swift = measure("swift"), owl = measure("owl"), parrot = measure("parrot"),
                  songbird = measure("songbird");
    EXPECT_GT(toucan.beak, 3 * finch.beak) << "the toucan's beak";
    EXPECT_GT(humming.beak, 2.5f * songbird.beak) << "the hummingbird's needle";
    EXPECT_LT(humming.size, finch.size) << "the hummingbird is the smallest";
    EXPECT_GT(raptor.span, 1.5f * songbird.span) << "the raptor's broad spread";
    EXPECT_LT(swift.chord, owl.chord * 0.6f) << "the swift's narrow scythe wings";
    EXPECT_GT(parrot.tail, 1.5f * songbird.tail) << "the parrot's long tail";
}

TEST(BirdModel, KindsThatLookAlikeShareMeshesAndUnknownModelsDrawASongbird) {
    testkit::TestWorld t;
    auto& assets = engine::World::current().assets();
    const BirdData a = Kind("finch");
    content::birds::BuildBirdModel(nullptr, a);
    // Counting the meshes in the World's assets before and after a build shows whether the build
    // made new ones.
    const size_t meshes = assets.FindAll<engine::Mesh>().size();
    engine::GameObject* again = content::birds::BuildBirdModel(nullptr, a);
    EXPECT_EQ(assets.FindAll<engine::Mesh>().size(), meshes) << "a second finch reuses the first one's meshes";
    // The colours are stored in the mesh vertices, so the same shape with another body colour
    // cannot use the same body mesh.
    BirdData recoloured = Kind("finch", Color::green);
    content::birds::BuildBirdModel(nullptr, recoloured);
    EXPECT_GT(assets.FindAll<engine::Mesh>().size(), meshes);

    BirdData odd = Kind("dodo");
    // This build also covers a non-null parent; the one above passes null.
    engine::Transform& dodo = content::birds::BuildBirdModel(&again->transform(), odd)->transform();
    EXPECT_EQ(dodo.parent(), &again->transform());
    const BirdData songbird = Kind("songbird");
    engine::Transform& song = content::birds::BuildBirdModel(nullptr, songbird)->transform();
    EXPECT_EQ(MeshOf(dodo, "Body")->bounds().size(), MeshOf(song, "Body")->bounds().size());
}

TEST(BirdAnimatorController, IsSoundAndNamesWhatTheDriverAndThePlayerUse) {
    testkit::TestWorld t;
    const engine::AnimatorController* c = content::birds::BirdAnimatorController();
    EXPECT_EQ(c, content::birds::BirdAnimatorController()) << "one per World";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(c->Validate().empty()) << c->Validate().front();
    // The lookup gives an index and 0 is a valid one, hence the test for at least 0.
    for (const char* p : {"Blend", "FlapSpeed", "isBoosting", "stunned"}) EXPECT_GE(c->FindParameter(p), 0) << p;
    // Must be an ASSERT, because both layers are indexed below.
    ASSERT_EQ(c->layers.size(), 2u);
    for (const char* s : {"Flying", "Perched", "HalfRoll_R", "HalfRoll_L", "Barrel_R", "Barrel_L", "Stunned"})
        EXPECT_GE(c->layers[0].FindState(s), 0) << s;
    EXPECT_GE(c->layers[1].FindState("RollLeftBig"), 0);
}

}  // namespace
