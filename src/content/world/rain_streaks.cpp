/*
 * Turns the live particles into a mesh of thin quads turned to the viewer. Awake finds or makes
 * the mesh and hands it to the filter; LateUpdate then measures the viewer's velocity and refills
 * the mesh, which ends up empty when no rain is set.
 */
#include "content/world/rain_streaks.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"

namespace content::world {

using engine::Vector3;

void RainStreaks::Awake() {
    auto& assets = engine::World::current().assets();
    // One rain per scene: a replayed level draws into the same mesh.
    mesh_ = assets.Find<engine::Mesh>("World/Rain/Streaks");
    if (!mesh_) mesh_ = assets.Create<engine::Mesh>("World/Rain/Streaks");
    // A mesh found from an earlier level may still hold its last streaks.
    mesh_->Clear();
    mesh_->MarkModified();
    if (auto* filter = gameObject().GetComponent<engine::MeshFilter>()) filter->SetMesh(mesh_);
}

void RainStreaks::LateUpdate() {
    if (!mesh_) return;
    Vector3 eye{0, 0, 0};
    if (viewer) {
        eye = viewer->position();
        const float dt = engine::Time::deltaTime;
        // The first frame has no earlier position and a paused frame has no duration, so both keep
        // the velocity as it was.
        if (hasLastViewer_ && dt > 0) viewerVelocity_ = (eye - lastViewer_) / dt;
        lastViewer_ = eye;
        hasLastViewer_ = true;
    }
    mesh_->vertices.clear();
    mesh_->colors.clear();
    std::vector<int> indices;
    if (rain) {
        const auto& drops = rain->particles();
        mesh_->vertices.reserve(drops.size() * 4);
        mesh_->colors.reserve(drops.size() * 4);
        indices.reserve(drops.size() * 6);
        const Vector3 up{0, 1, 0};
        for (const engine::Particle& drop : drops) {
            const Vector3 motion = drop.velocity - viewerVelocity_;
            const float speed = motion.magnitude();
            // A drop at rest relative to the viewer has no direction to normalise and is drawn as
            // falling.
            const Vector3 along = speed > 1e-4f ? motion / speed : up * -1.f;
            // At the default exposure 17 m/s gives 0.68 m; below 7.5 m/s and above 60 m/s the
            // limits take over.
            const float length = std::clamp(speed * exposure, minLength, maxLength);
            const Vector3 head = drop.position, tail = head - along * length;
            // Square to both the motion and the line of sight, this turns the quad's broad face to
            // the eye. Seen end on, the product vanishes and the x axis stands in.
            Vector3 side = Vector3::Cross(along, head - eye);
            const float sideLength = side.magnitude();
            side = sideLength > 1e-5f ? side * (width * 0.5f / sideLength) : Vector3{width * 0.5f, 0, 0};
            engine::Color c = color;
            if (fadeIn > 0) c.a *= std::min(1.f, drop.normalizedAge() / fadeIn);
            // With nearFade at 4 a drop is invisible within 1 m, half faded at 3 m and full from 5
            // m.
            if (nearFade > 0) c.a *= std::clamp(((head - eye).magnitude() - 1) / nearFade, 0.f, 1.f);
            engine::Color clear = c;
            clear.a = 0;
            const int first = static_cast<int>(mesh_->vertices.size());
            mesh_->vertices.insert(mesh_->vertices.end(), {head - side, head + side, tail + side, tail - side});
            mesh_->colors.insert(mesh_->colors.end(), {c, c, clear, clear});
            indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
    }
    mesh_->normals.clear();
    mesh_->uv.clear();
    mesh_->SetTriangles(std::move(indices));
    mesh_->RecalculateBounds();
    mesh_->MarkModified();
}

}  // namespace content::world
