#pragma once
// Rigidbody: marks an object as a moving body. Nothing is simulated: a body moves when its transform
// does. Colliders on its object and below become dynamic, and a trigger reports overlaps only
// when at least one side has a body.
#include "platform/core/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace engine {

class Rigidbody : public Component {
public:
    // Kept as data for game code; they change no behaviour.
    bool isKinematic = false;
    bool useGravity = true;

    Vector3 position() const;
    Quaternion rotation() const;
    // Move the body's transform.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    Rigidbody();
    ~Rigidbody() override;
};

}  // namespace engine
