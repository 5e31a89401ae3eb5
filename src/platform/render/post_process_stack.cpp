/*
 * Blends the settings of the active volumes into one effective record per effect type, from a hook
 * in the World's Render phase. Each pass resets the effective values to defaults, sorts the
 * volumes, then moves overridden parameters toward each volume's values in turn. Nothing carries
 * over from the previous pass, so a volume that is gone or disabled leaves no trace.
 */
#include "platform/render/post_process_stack.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/core/transform.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/render_system.h"

namespace engine {

PostProcessStack::PostProcessStack() {
    hook_ = World::current().AddHook(World::Phase::Render, [this] { Blend(); }, RenderSystem::kPostProcessOrder);
}

PostProcessStack::~PostProcessStack() {
    if (World* w = World::currentOrNull()) w->RemoveHook(hook_);
}

PostProcessStack* PostProcessStack::Find() {
    World* w = World::currentOrNull();
    return w ? w->FindService<PostProcessStack>() : nullptr;
}

void PostProcessStack::Register(PostProcessVolume* v) {
    // A repeated call keeps the first index; registering again after Unregister gives a higher
    // one, so the volume then blends later among equal priorities.
    if (std::find(volumes_.begin(), volumes_.end(), v) != volumes_.end()) return;
    v->registrationIndex_ = nextRegistration_++;
    volumes_.push_back(v);
}

void PostProcessStack::Unregister(PostProcessVolume* v) { std::erase(volumes_, v); }

PostProcessStack::Slot& PostProcessStack::SlotFor(const PostProcessEffectSettings& like) {
    Slot& slot = slots_[like.type()];
    if (!slot.defaults) {
        slot.defaults = like.CreateDefault();
        slot.effective = like.CreateDefault();
    }
    return slot;
}

PostProcessEffectSettings& PostProcessStack::Effective(
    std::type_index type, const std::function<std::unique_ptr<PostProcessEffectSettings>()>& make) {
    Slot& slot = slots_[type];
    // A slot is filled on first use, with effective starting at the defaults, so one created in
    // the middle of a blend needs no reset.
    if (!slot.defaults) {
        slot.defaults = make();
        slot.effective = make();
    }
    return *slot.effective;
}

void PostProcessStack::Blend() {
    std::optional<Vector3> reference = referencePoint_;
    // The reference transform wins over the fixed point, and the main camera serves only when
    // neither is set.
    if (Transform* t = referenceTransform_.get()) reference = t->position();
    else if (!reference)
        if (Camera* main = Camera::main()) reference = main->transform().position();
    Blend(reference);
}

void PostProcessStack::Blend(std::optional<Vector3> referencePoint) {
    for (auto& [type, slot] : slots_) {
        auto dst = slot.effective->parameters();
        auto src = slot.defaults->parameters();
        for (size_t i = 0; i < dst.size(); ++i) dst[i]->CopyValueFrom(*src[i]);
        slot.effective->active = true;
    }

    std::vector<PostProcessVolume*> order;
    for (PostProcessVolume* v : volumes_)
        if (v && v->sharedProfile && v->weight > 0 && v->isActiveAndEnabled()) order.push_back(v);
    // Ascending priority, so the highest one blends last and has the final say.
    std::stable_sort(order.begin(), order.end(), [](const PostProcessVolume* a, const PostProcessVolume* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->registrationIndex() < b->registrationIndex();
    });

    for (PostProcessVolume* v : order) {
        float factor = std::min(v->weight, 1.0f);
        if (!v->isGlobal) {
            if (!referencePoint) continue;
            const float d2 = v->SqrDistanceTo(*referencePoint);
            const float b2 = v->blendDistance * v->blendDistance;
            if (d2 > b2) continue;
            // Falls off with the squared distance: blendDistance 4 at distance 2 gives 1 - 4/16 =
            // 0.75, and weight 0.5 makes that 0.375. With blendDistance 0, only a distance of 0
            // gets here, at full weight.
            if (b2 > 0) factor *= 1.0f - d2 / b2;
        }
        if (factor <= 0) continue;
        for (auto& settings : v->sharedProfile->settings()) {
            if (!settings->active) continue;
            Slot& slot = SlotFor(*settings);
            auto dst = slot.effective->parameters();
            auto src = std::as_const(*settings).parameters();
            for (size_t i = 0; i < dst.size() && i < src.size(); ++i)
                if (src[i]->overrideState) dst[i]->Interp(*src[i], factor);
        }
    }
}

}  // namespace engine
