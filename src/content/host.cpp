/*
 * Assembles the host on one root: the registry component goes on first, then each area adds its
 * managers.
 */
#include "content/host.h"

#include "framework/zorlan_singletons.h"

namespace content {

void BuildHost(engine::GameObject& root) {
    root.name = "ZorlanHost";
    root.AddComponent<ZorlanSingletons>();
    AddSpineManagers(root);
    AddAudioManagers(root);
    AddMenuManagers(root);
    AddInputManagers(root);
    AddFlockCounter(root);
}

}  // namespace content
