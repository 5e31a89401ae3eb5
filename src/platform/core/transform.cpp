/*
 * Computes world poses from local ones and maintains the parent and child links. Nothing is
 * cached: each world value is worked out by recursion through the parents, so a changed local
 * field shows at once in everything below it. The world setters go the other way and turn a world
 * value into a local one through the parent. SetParent is where links are made and cut, and it
 * also carries the scene and the active state over to the moved object.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

namespace {
Vector3 SafeDivide(const Vector3& v, const Vector3& s) {
    // An axis scaled to 0 cannot be undone, so it gives 0 instead of infinity: (6, 4, 5) by (2, 0,
    // 5) gives (3, 0, 1).
    auto d = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {d(v.x, s.x), d(v.y, s.y), d(v.z, s.z)};
}
}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& worldPosition) {
    localPosition = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation : localRotation; }

void Transform::SetRotation(const Quaternion& worldRotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation;
}

void Transform::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // The order is scale, rotate, offset. With localPosition (1, 0, 0), scale 2 and no rotation,
    // (3, 0, 0) becomes (7, 0, 0).
    Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, p);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    // Undoes TransformPoint from the outside in: the parents first, then offset, rotation and
    // scale. In the example there, 7 goes back to (7 - 1) / 2 = 3.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    // Rotation only, so the length is kept whatever the scale.
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Like TransformPoint without the offset: position has no effect, scale does.
    Vector3 inParent = localRotation * Vector3::Scale(localScale, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(Quaternion::Inverse(localRotation) * inParent, localScale);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the recursive getters and root() run forever. IsChildOf is true for the
    // object itself, so self-parenting is refused too.
    if (newParent && newParent->IsChildOf(*this)) {
        Debug::LogError("Cannot parent '" + gameObject().name + "' under its own descendant '" +
                        newParent->gameObject().name + "'");
        return;
    }
    // Read the world pose before the links change, because these getters go through parent_.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (parent_->gameObject().sceneHandle_ != gameObject().sceneHandle_)
            gameObject().SetSceneRecursive(parent_->gameObject().sceneHandle_);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // The inverse of lossyScale: world scale 6 under a parent of scale 2 gives local 3.
        localScale = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Comes after relinking, as the active state in the hierarchy depends on the new parent.
    gameObject().RefreshActiveInHierarchy();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child index " + std::to_string(index) + " out of range on '" + gameObject().name + "'");
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        // Takes one name per round: "Body/Wing_L" looks for "Body" here, then for "Wing_L" under
        // it. Among children of the same name the first wins, with no second try if the rest of
        // the path fails there.
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and counts as not found.
    return const_cast<Transform*>(at == this ? nullptr : at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // The list is already one shorter, so clamping to its size means last place: with 4 siblings,
    // 1 << 30 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    // Works on a copy, because each SetParent erases from children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        localRotation = localRotation * q;
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation = localRotation * Quaternion::AngleAxis(angle, axis);
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the point: half a turn about y around (1, 0, 0) takes (3, 0, 0) to
    // (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 direction = worldTarget - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

}  // namespace engine
