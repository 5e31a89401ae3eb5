/*
 * Collects a formation's slots on waking and builds working copies of its object tree. A copy is
 * made node by node, so components other than the slot markers are not carried over. The copied
 * root does not take over the template's own active flag, so an inactive template does not switch
 * its copy off.
 */
#include "flock/flock_formation.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

// Copies the children of `from` below `to`, recursively, with the slot markers they carry.
void CopyChildren(const engine::Transform& from, engine::Transform& to) {
    for (engine::Transform* child : from.children()) {
        const engine::GameObject& source = child->gameObject();
        engine::GameObject* copy = engine::GameObject::Create(source.name, &to);
        copy->tag = source.tag;
        copy->layer = source.layer;
        copy->transform().localPosition = child->localPosition;
        copy->transform().localRotation = child->localRotation;
        copy->transform().localScale = child->localScale;
        // The object's own flag is copied, not its state in the hierarchy, which would be off for
        // everything below an inactive template.
        if (!source.activeSelf()) copy->SetActive(false);
        if (source.GetComponent<FlockFormationPosition>()) copy->AddComponent<FlockFormationPosition>();
        CopyChildren(*child, copy->transform());
    }
}

}  // namespace

void FlockFormation::Awake() {
    positions.clear();
    for (FlockFormationPosition* slot : GetComponentsInChildren<FlockFormationPosition>()) positions.emplace_back(slot);
}

FlockFormation* FlockFormation::MakeCopy(engine::Transform* parent) const {
    const engine::Transform& self = transform();
    engine::GameObject* root = engine::GameObject::Create(gameObject().name + "(Clone)", parent);
    root->tag = gameObject().tag;
    root->layer = gameObject().layer;
    root->transform().localPosition = self.localPosition;
    root->transform().localRotation = self.localRotation;
    root->transform().localScale = self.localScale;
    CopyChildren(self, root->transform());
    // Added last, so that it wakes with its slots already in place.
    auto* copy = root->AddComponent<FlockFormation>();
    // Awake does not read the scale, so setting it after the component was added is early enough.
    copy->scale = scale;
    return copy;
}
