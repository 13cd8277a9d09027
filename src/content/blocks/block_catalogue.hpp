#pragma once
// The block catalogue: one table of every kind with its behaviour, sprite, colliders, palette
// group and help text. Play mode, the editor's palette and the help screen all read it.
#include <string_view>
#include <vector>

#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/block_template.hpp"
#include "game/foundation/block_type.hpp"

namespace engine {
class Object;
}

namespace content {

/// What a block's colliders are.
enum class Shape {
    Box,              // a solid cell
    SlopeLowerLeft,   // a solid triangle filling the cell's lower-left half
    SlopeLowerRight,  // ... lower-right half
    SlopeUpperLeft,   // ... upper-left half
    SlopeUpperRight,  // ... upper-right half
    Platform,         // a one-way plank along the cell's top, solid from above
    Zone,             // a trigger filling the cell
    None,             // nothing to touch
};

/// The palette's groups, in the palette's order.
enum class PaletteGroup {
    Ground,
    Ice,
    Platforms,
    Hazards,
    Zones,
    Camera,
    Colours,
    Travel,
    Rules,
    Enemies,
    Count
};

/// The group's heading on the palette and the help screen.
std::string_view GroupName(PaletteGroup group);

/// Adds the kind's behaviour component to a block's object.
using AddBehaviour = game::BlockBehaviour& (*)(engine::Object&);

struct BlockKind {
    game::BlockType type;
    /// The kind's name: the made object's name and its sprite's file name.
    std::string_view name;
    PaletteGroup group;
    Shape shape;
    AddBehaviour behaviour;
    std::string_view help;
    bool stickable = false;
    bool slippery = false;
    bool canExplode = false;
    game::BlockLayer layer = game::BlockLayer::middleLayer;
    /// The partner the editor places with it.
    game::BlockType connected = game::BlockType::none;
    /// What a colour button may turn it into, by kind (the orange button takes the second).
    std::vector<game::BlockType> replacing;
    /// The picture under sprites/ for a kind whose art lives with its own family (the enemies);
    /// empty for the blocks drawn in sprites/blocks.
    std::string_view picture;
};

/// Every kind of the catalogue, in palette order within each group.
const std::vector<BlockKind>& BlockKinds();
/// The catalogue entry of a kind, or nullptr when the catalogue has none.
const BlockKind* FindKind(game::BlockType type);
/// The template of a kind, or nullptr.
const game::BlockTemplate* TemplateOf(game::BlockType type);
/// The template that marks the far end of a moving block's path (named "None").
const game::BlockTemplate& NoneBlockTemplate();
/// The catalogue as groups of templates, one per palette group, in palette order.
const std::vector<game::BlockGroup>& BlockGroups();

/// The sprite of a kind: its own picture, else "sprites/blocks/<name>.svg".
std::string SpritePath(const BlockKind& kind);

/// The plain behaviour: a block that reacts only through the robot's and enemies' own rules.
game::BlockBehaviour& AddPlainBehaviour(engine::Object& object);

}  // namespace content
