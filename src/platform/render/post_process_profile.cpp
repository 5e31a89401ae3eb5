/*
 * Copies profiles record by record and creates new ones through the current World.
 */
#include "platform/render/post_process_profile.h"

#include "platform/core/world.h"

namespace engine {

PostProcessProfile::PostProcessProfile(const PostProcessProfile& other) : Asset(other) {
    // Clone keeps each record's concrete type behind the base pointer.
    for (auto& s : other.settings_) settings_.push_back(s->Clone());
}

PostProcessProfile* PostProcessProfile::Create(std::string name) {
    return World::current().assets().Create<PostProcessProfile>(std::move(name));
}

}  // namespace engine
