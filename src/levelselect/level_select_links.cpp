/*
 * Looks up the camera brain, the focus control and the save manager afresh on each call, and
 * returns nullptr or does nothing when the one it needs is not set.
 */
#include "levelselect/level_select_links.h"

#include "framework/tovachine_brain.h"
#include "framework/zorlan_singletons.h"
#include "levels/save_man.h"

namespace levelselect {

TovachineBrain* Brain() { return TovachineBrain::main.get().get(); }

void FocusDof(float dist, float aperture) {
    if (DOFControl* dof = DOFControl::current.get().get()) dof->Focus(dist, aperture);
}

void SaveToDisk() {
    ZorlanSingletons* registry = ZorlanSingletons::main.get().get();
    if (SaveMan* save = registry ? registry->saveMan.get() : nullptr) save->SaveToDisk();
}

}  // namespace levelselect
