/*
 * Builds an instance of a prefab: creates the root, runs the builder, then parents and places the
 * result.
 */
#include "platform/core/prefab.h"

#include "platform/core/world.h"

namespace engine {

namespace {
GameObject* Build(const Prefab& prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    // Declared first so that it closes last, after the root is placed; components waking then see
    // the final parent and position.
    World::BuildScope scope;
    GameObject* root = GameObject::Create(prefab.name + "(Clone)");
    // A prefab without a builder yields just the named root.
    if (prefab.build) prefab.build(*root);
    if (parent) root->transform().SetParent(parent, false);
    if (position) root->transform().SetPosition(*position);
    if (rotation) root->transform().SetRotation(*rotation);
    return root;
}
}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
