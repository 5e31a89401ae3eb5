/*
 * Folds the canvas groups over an object into one alpha or flag by walking from the object up
 * through its parents. The three queries share that walk and start from 1 or true, which is the
 * result when no enabled group is found.
 */
#include "platform/ui/canvas_group.h"

#include "platform/core/game_object.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {
// Calls fn(group) for each enabled group that counts for `object`, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled()) continue;
            fn(*g);
            // The stop takes effect after this object's remaining groups, so groups side by side
            // on one object count in whatever order they come.
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace engine
