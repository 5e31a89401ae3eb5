#pragma once
// PostProcessVolume: puts a profile's settings into the blend, everywhere (global) or inside a
// box around its object (local), with a weight and a priority. See PostProcessStack.
#include "platform/core/behaviour.h"
#include "platform/math/vector3.h"

namespace engine {

class PostProcessProfile;

class PostProcessVolume : public Behaviour {
public:
    ~PostProcessVolume() override;

    bool isGlobal = true;
    float weight = 1.0f;    // 0..1
    float priority = 0.0f;  // higher blends later, so it wins over lower ones
    // Local volumes: an axis-aligned box of `size` (times the object's scale) centred on the
    // object, felt from up to blendDistance outside it.
    Vector3 size{1, 1, 1};
    float blendDistance = 0.0f;

    // The profile the blend reads (may be shared by several volumes).
    PostProcessProfile* sharedProfile = nullptr;
    // This volume's own copy: on first access the shared profile is replaced by a copy (a
    // registry-owned asset), so edits through it touch this volume only.
    PostProcessProfile* profile();
    // Assigns a profile as this volume's own (no copy is made on the next profile()).
    void SetProfile(PostProcessProfile* p) {
        sharedProfile = p;
        ownsProfile_ = p != nullptr;
    }

    // Squared distance from a point to the volume's box (0 inside).
    float SqrDistanceTo(const Vector3& point) const;

    void OnEnable() override;
    void OnDisable() override;

    int registrationIndex() const { return registrationIndex_; }

private:
    friend class PostProcessStack;
    bool ownsProfile_ = false;
    int registrationIndex_ = 0;
};

}  // namespace engine
