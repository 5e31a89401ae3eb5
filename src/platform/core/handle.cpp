/*
 * Hands out and recycles the slots behind object handles, reusing the most recently freed index
 * before growing the table.
 */
#include "platform/core/handle.h"

namespace engine::detail {

HandleTable& HandleTable::Get() {
    static HandleTable table;
    return table;
}

HandleTable::Handle HandleTable::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    return {index, slots_[index].generation};
}

void HandleTable::Unregister(Handle handle) {
    if (!Alive(handle)) return;
    Slot& slot = slots_[handle.index];
    slot.object = nullptr;
    // The bump makes earlier handles to this index stale; a wrap past 4294967295 skips 0, which
    // Resolve treats as empty.
    if (++slot.generation == 0) slot.generation = 1;
    free_.push_back(handle.index);
}

}  // namespace engine::detail
