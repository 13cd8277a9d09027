#pragma once
// The switch shared by the blocks that exist only while the robot is in some state: shown, such a
// block is drawn with its visible sprite, is solid and can be blown up; hidden, it is drawn with
// its hidden sprite and lets everything through.
#include <string>

#include "engine/physics/collider.hpp"
#include "engine/scene/handle.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

void ShowBlock(BlockBehaviour& block, const engine::Handle<engine::Collider>& collider,
               const std::string& visible, const std::string& hidden, bool shown);

/// Takes a block off a registry of its kind.
template <class T>
void Unregister(std::vector<engine::Handle<T>>& list, const T* block) {
    std::erase_if(list, [block](const engine::Handle<T>& h) { return h.Get() == block || !h.Get(); });
}

}  // namespace game
