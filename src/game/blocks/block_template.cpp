/*
 * Finds templates by kind with a linear search and makes objects from them. Null entries in a
 * group are skipped, and Find goes through IndexOf, so both agree on the first match.
 */
#include "game/blocks/block_template.hpp"

namespace game {

int BlockGroup::IndexOf(BlockType type) const {
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i] && blocks[i]->blockType == type) return static_cast<int>(i);
    }
    return -1;
}

const BlockTemplate* BlockGroup::Find(BlockType type) const {
    int index = IndexOf(type);
    return index < 0 ? nullptr : blocks[static_cast<size_t>(index)];
}

// The object takes the template's name, which the teleport contact later compares with "None".
engine::Object& InstantiateBlock(const BlockTemplate& blockTemplate, engine::Vec2 position, float angle) {
    return engine::World().Instantiate(blockTemplate.assemble, position, angle, nullptr, blockTemplate.name);
}

}  // namespace game
