#pragma once
// A block template: how to make one kind of block, and what the catalogue must know about it
// without making it. Templates live as long as the program (the catalogue owns them), so blocks
// and groups refer to them by plain pointer.
//
// A group is one list of templates. Arrays of groups are the catalogues: play mode's, the
// editor's palette and the help screen. In a group the template of a kind is the first one whose
// blockType is that kind.
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "game/foundation/block_type.hpp"

namespace game {

struct BlockTemplate {
    /// The made object's name. A template named "None" stands for no replacement.
    std::string name;
    BlockType blockType = BlockType::none;
    /// Switching blocks: the two kinds they alternate between.
    BlockType fromBlock = BlockType::none;
    BlockType toBlock = BlockType::none;
    /// The kind of the paired partner the editor places with it (none: no partner).
    BlockType connectedType = BlockType::none;
    /// Adds the block's components (its behaviour among them) to a fresh object.
    engine::Template assemble;

    [[nodiscard]] bool IsNone() const { return name == "None"; }
};

struct BlockGroup {
    std::vector<const BlockTemplate*> blocks;

    /// The index of the first template of this kind, or -1.
    [[nodiscard]] int IndexOf(BlockType type) const;
    /// The first template of this kind, or nullptr.
    [[nodiscard]] const BlockTemplate* Find(BlockType type) const;
};

/// Makes a block from its template at a world position, turned by an angle in degrees.
engine::Object& InstantiateBlock(const BlockTemplate& blockTemplate, engine::Vec2 position,
                                 float angle = 0.0f);

}  // namespace game
