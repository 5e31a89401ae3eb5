/*
 * Combines the canvas groups over a UI object by climbing its ancestors at every query, so changed
 * flags or parents count at once. The three Effective queries share one walk and differ only in
 * how they fold a group in, each starting from the value an object with no groups gets. A separate
 * list per World, filled by constructors and emptied by destructors, answers the remaining query
 * without a climb.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"

namespace engine {

namespace {
// Every group of the World, from its construction to its destruction.
struct CanvasGroupList : WorldService {
    std::vector<const CanvasGroup*> groups;
};

// Calls fn(group) for each enabled group that counts for `object`, nearest first.
template <class F>
void ForEachGroup(const GameObject& object, F&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            fn(*g);
            // The walk ends only after the whole object is done, so groups beside this one still
            // count, whatever their order. A disabled group was skipped above and cannot end it.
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

CanvasGroup::CanvasGroup() { World::current().Service<CanvasGroupList>().groups.push_back(this); }

CanvasGroup::~CanvasGroup() {
    // The World or its list may be absent when a group is destroyed; then there is no entry to
    // remove.
    World* world = World::currentOrNull();
    if (auto* list = world ? world->FindService<CanvasGroupList>() : nullptr) std::erase(list->groups, this);
}

bool CanvasGroup::AnyIgnoresParentGroups() {
    World* world = World::currentOrNull();
    auto* list = world ? world->FindService<CanvasGroupList>() : nullptr;
    if (!list) return false;
    for (const CanvasGroup* g : list->groups)
        if (g->ignoreParentGroups) return true;
    return false;
}

}  // namespace engine
