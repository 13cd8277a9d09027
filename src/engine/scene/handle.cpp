/*
 * Hands out table slots and takes them back, reusing the one released last, with a generation that
 * tells the new occupant from the old.
 */
#include "engine/scene/handle.hpp"

namespace engine {

HandleTable& HandleTable::Instance() {
    static HandleTable table;
    return table;
}

HandleTable::Id HandleTable::Acquire(void* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return {index, slots_[index].generation};
}

void HandleTable::Release(Id id) {
    if (id.generation == 0 || id.index >= slots_.size()) return;
    Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return;
    slot.target = nullptr;
    // After the largest value the count goes on at 1, because 0 marks an empty handle.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    free_.push_back(id.index);
}

}  // namespace engine
