/*
 * Assembles a bird as a tree of joints, where turning one object carries everything hung below it.
 * BuildBirdModel looks up the kind's shape, creates the root and body, then hangs the other parts
 * from them at offsets measured in the parent's space. Meshes and the material are searched by
 * name in the World's assets before they are made, which lets birds share them. The order matters
 * at the end: the poser joins only a finished tree.
 */
#include "content/birds/bird_model.h"

#include <fmt/format.h>

#include "content/birds/bird_parts.h"
#include "content/birds/bird_poser.h"
#include "levels/bird_data.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"

namespace content::birds {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

engine::Material* BirdMaterial() {
    auto& assets = engine::World::current().assets();
    if (auto* m = assets.Find<engine::Material>("BirdModel")) return m;
    // White: the vertex colours carry the bird's colours. Every part is closed (lofted bodies,
    // wings as double-sided plates), so back faces are culled.
    auto* m = engine::Material::Create("BirdModel", engine::Shader::Find("Standard"));
    m->SetCull(engine::CullMode::Back);
    return m;
}

std::string Hex(const engine::Color& c) {
    // Clamping keeps each channel to two hex digits, and adding 0.5 rounds to the nearest step:
    // 0.5 becomes 128, written "80". Colours that round to the same bytes give the same mesh name.
    const auto b = [](float v) { return static_cast<int>(engine::Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return fmt::format("{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b));
}

// Kinds that look alike share their meshes: one set per model and colours in the World.
class PartMeshes {
public:
    // The shape is held by reference and must outlive this object. Its name stands for all its
    // measurements in the prefix, so two shapes with different sizes must not share a model name.
    PartMeshes(const BirdShape& shape, const BirdColors& colors)
        : shape_(shape), colors_(colors),
          prefix_(fmt::format("BirdMesh/{}/{}{}{}/", shape.model, Hex(colors.body), Hex(colors.wing), Hex(colors.accent))) {}

    template <class Make>
    engine::Mesh* Get(std::string_view part, Make make) {
        const std::string name = prefix_ + std::string(part);
        // The name alone decides a hit, and make is not run then. Anything that changes the
        // geometry, such as the wing's side, must therefore be part of the name.
        if (auto* m = engine::World::current().assets().Find<engine::Mesh>(name)) return m;
        return make(shape_, colors_).Build(name);
    }

private:
    const BirdShape& shape_;
    BirdColors colors_;
    std::string prefix_;
};

GameObject* Part(const char* name, Transform* parent, const Vector3& localPosition, engine::Mesh* mesh) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = localPosition;
    // A null mesh leaves a bare transform, as the wingtip points need.
    if (mesh) {
        go->AddComponent<engine::MeshFilter>(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(BirdMaterial());
    }
    return go;
}

void BuildWing(bool right, Transform& body, const BirdShape& s, PartMeshes& meshes) {
    // Mirrors the x offsets only; y and z are the same for both wings.
    const float side = right ? 1.0f : -1.0f;
    const char* suffix = right ? "_R" : "_L";
    engine::Mesh* inner = meshes.Get(right ? "InnerWing_R" : "InnerWing_L",
                                     [right](const BirdShape& sh, const BirdColors& c) { return InnerWingMesh(sh, c, right); });
    engine::Mesh* outer = meshes.Get(right ? "OuterWing_R" : "OuterWing_L",
                                     [right](const BirdShape& sh, const BirdColors& c) { return OuterWingMesh(sh, c, right); });
    GameObject* shoulder = Part(fmt::format("Wing{}", suffix).c_str(), &body,
                                {side * 0.75f * s.bodyWidth, 0.45f * s.bodyHeight, 0.08f * s.bodyLength}, inner);
    // The elbow sits where the inner panel ends: with an innerLength of 0.5, at x = -0.5 on the
    // left and 0.5 on the right.
    GameObject* elbow = Part(fmt::format("WingTip{}", suffix).c_str(), &shoulder->transform(), {side * s.innerLength, 0, 0}, outer);
    Part(fmt::format("Tip{}", suffix).c_str(), &elbow->transform(), {side * 0.95f * s.outerLength, 0, -0.05f * s.outerChord}, nullptr);
}

}  // namespace

GameObject* BuildBirdModel(Transform* parent, const BirdData& kind) {
    const BirdShape& s = ShapeFor(kind.model);
    PartMeshes meshes(s, {kind.bodyColor, kind.wingColor, kind.accentColor});

    GameObject* root = GameObject::Create("BirdModel", parent);
    // Scaling the root sizes meshes and joint offsets together, so the shared meshes stay
    // unscaled.
    root->transform().localScale = Vector3::one * s.scale;

    GameObject* body = Part("Body", &root->transform(), Vector3::zero, meshes.Get("Body", BodyMesh));
    Transform& b = body->transform();
    GameObject* head = Part("Head", &b, {0, s.headY, s.headZ}, meshes.Get("Head", HeadMesh));
    Part("Beak", &head->transform(), {0, -0.1f * s.headRadius, 0.9f * s.headRadius}, meshes.Get("Beak", BeakMesh));
    Part("Tail", &b, {0, 0.06f * s.bodyHeight, -0.46f * s.bodyLength}, meshes.Get("Tail", TailMesh));
    BuildWing(false, b, s, meshes);
    BuildWing(true, b, s, meshes);
    GameObject* feet = Part("Feet", &b, {0, -0.75f * s.bodyHeight, 0.05f * s.bodyLength}, meshes.Get("Feet", FeetMesh));
    feet->SetActive(false);  // shown while perched

    // Last, so that it finds its parts when it wakes.
    root->AddComponent<BirdPoser>();
    return root;
}

int CountTriangles(const Transform& root) {
    int count = 0;
    // Counts per filter, so a mesh used twice counts twice; three indices make a triangle, 36
    // indices being 12.
    for (auto* filter : root.gameObject().GetComponentsInChildren<engine::MeshFilter>(true))
        if (filter->sharedMesh) count += static_cast<int>(filter->sharedMesh->triangles().size() / 3);
    return count;
}

}  // namespace content::birds
