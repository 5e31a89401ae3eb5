/*
 * Manages a renderer's material slots, its place in the render system's lists and its default
 * world bounds. shared_ and owned_ run in parallel, one flag per slot, and must change together.
 * The flag tells whether the slot's material already belongs to this renderer, which decides if
 * material() and materials() copy it first.
 */
#include "platform/render/renderer.h"

#include <array>

#include "platform/core/transform.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"
#include "platform/render/shader.h"

namespace engine {

Renderer::~Renderer() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

void Renderer::OnEnable() { RenderSystem::Get().Register(this); }
void Renderer::OnDisable() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

void Renderer::SetSharedMaterial(Material* m) {
    if (shared_.empty()) {
        shared_.push_back(m);
        owned_.push_back(false);
    } else {
        shared_[0] = m;
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<Material*> materials) {
    shared_ = std::move(materials);
    owned_.assign(shared_.size(), false);
}

// An empty or null slot 0 gets a new material, a shared one is replaced by a copy, and an owned
// one is returned as it is.
Material* Renderer::material() {
    if (shared_.empty()) {
        shared_.push_back(Material::Create("Default-Material (Instance)", Shader::Find("Standard")));
        owned_.push_back(true);
        return shared_[0];
    }
    if (!shared_[0]) {
        shared_[0] = Material::Create("Default-Material (Instance)", Shader::Find("Standard"));
        owned_[0] = true;
    } else if (!owned_[0]) {
        shared_[0] = Material::Instantiate(*shared_[0]);
        owned_[0] = true;
    }
    return shared_[0];
}

std::vector<Material*> Renderer::materials() {
    for (size_t i = 0; i < shared_.size(); ++i) {
        if (shared_[i] && !owned_[i]) {
            shared_[i] = Material::Instantiate(*shared_[i]);
            owned_[i] = true;
        }
    }
    return shared_;
}

void Renderer::SetMaterial(Material* m) {
    SetSharedMaterial(m);
    // Slot 0 exists by now, because SetSharedMaterial adds it when the list is empty. A null stays
    // unowned.
    owned_[0] = m != nullptr;
}

void Renderer::SetMaterials(std::vector<Material*> materials) {
    shared_ = std::move(materials);
    owned_.resize(shared_.size());
    for (size_t i = 0; i < shared_.size(); ++i) owned_[i] = shared_[i] != nullptr;
}

// A zero-size box at the origin, so without an override bounds() collapses to the object's
// position.
Bounds Renderer::localBounds() const { return {{0, 0, 0}, {0, 0, 0}}; }

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Matrix4x4 m = transform().localToWorldMatrix();
    const Vector3 lo = local.min(), hi = local.max();
    // Starts from a transformed corner, since an empty box at the world origin would stretch the
    // result to include it.
    Bounds world{m.MultiplyPoint3x4(lo), {0, 0, 0}};
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight are
        // needed because rotation can make any of them the extreme.
        Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        world.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return world;
}

}  // namespace engine
