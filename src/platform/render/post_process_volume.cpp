/*
 * Lists a volume with the blend stack on enable, takes it off on disable or destruction, gives it
 * a private profile copy on demand and measures how far a point lies from its box.
 */
#include "platform/render/post_process_volume.h"

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/geometry.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_stack.h"

namespace engine {

PostProcessVolume::~PostProcessVolume() {
    if (auto* stack = PostProcessStack::Find()) stack->Unregister(this);
}

void PostProcessVolume::OnEnable() { PostProcessStack::Get().Register(this); }
void PostProcessVolume::OnDisable() {
    if (auto* stack = PostProcessStack::Find()) stack->Unregister(this);
}

PostProcessProfile* PostProcessVolume::profile() {
    // ownsProfile_ limits copying to one time: later calls return the same copy, and with no
    // profile the result is null and the flag stays false.
    if (sharedProfile && !ownsProfile_) {
        auto copy = std::make_unique<PostProcessProfile>(*sharedProfile);
        copy->name = sharedProfile->name + " (Instance)";
        sharedProfile = World::current().assets().Add(std::move(copy));
        ownsProfile_ = true;
    }
    return sharedProfile;
}

float PostProcessVolume::SqrDistanceTo(const Vector3& point) const {
    // Position and scale shape the box but rotation does not: size 2 at scale 3 spans 6 units, 3
    // to each side.
    const Bounds box = Bounds::FromCenterSize(transform().position(), Vector3::Scale(size, transform().lossyScale()));
    return box.SqrDistance(point);
}

}  // namespace engine
