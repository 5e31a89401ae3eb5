/*
 * Builds the read-only parameter list and sets override flags in bulk, both from the virtual
 * parameters().
 */
#include "platform/render/post_process_settings.h"

namespace engine {

std::vector<const ParameterOverrideBase*> PostProcessEffectSettings::parameters() const {
    // The cast only reaches the non-const list; its pointers become const on return.
    auto mutableParams = const_cast<PostProcessEffectSettings*>(this)->parameters();
    return {mutableParams.begin(), mutableParams.end()};
}

void PostProcessEffectSettings::SetAllOverridesTo(bool state, bool excludeEnabled) {
    for (ParameterOverrideBase* p : parameters()) {
        if (excludeEnabled && p == &enabled) continue;
        p->overrideState = state;
    }
}

}  // namespace engine
