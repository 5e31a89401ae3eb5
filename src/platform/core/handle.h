#pragma once
// Generation-checked handles for engine objects. Every live Object owns one slot; destroying the
// object bumps the slot's generation, so any handle taken earlier reads as empty from then on.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Object;

namespace detail {

class HandleTable {
public:
    struct Handle {
        uint32_t index = 0;
        uint32_t generation = 0;  // 0 is never a live generation
    };

    static HandleTable& Get();

    Handle Register(Object* object);
    void Unregister(Handle handle);

    Object* Resolve(Handle handle) const {
        if (handle.generation == 0 || handle.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }
    bool Alive(Handle handle) const { return Resolve(handle) != nullptr; }
    size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace detail
}  // namespace engine
