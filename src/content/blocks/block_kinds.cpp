// The catalogue's table. Every kind that a level may hold gets one row here; the palette, the help
// screen and play mode read nothing else.
#include "content/blocks/block_catalogue.hpp"

namespace content {
namespace {

using T = game::BlockType;
using G = PaletteGroup;
using S = Shape;
// The rows' shared behaviour function. Assemble calls it through the row to add the component,
// then copies the row's help, type, layer and flags into the reference it returns. A row that left
// it out would hold a null pointer and crash when its block is built.
constexpr auto Plain = &AddPlainBehaviour;

// Builds the whole table by value; BlockKinds calls it once and keeps the result. Row order
// matters: BlockGroups lists the templates of a group in the order their rows stand here, so
// moving a row moves its block within its group. The group itself comes from the row's group
// field, not from the section comments. Keep one row per type, because FindKind and TemplateOf
// stop at the first match, while a second row would still add another template to its group.
std::vector<BlockKind> MakeKinds() {
    // Designated initialisers must follow the order of BlockKind's fields, and a field left out
    // takes its default: not stickable, not slippery, cannot explode, middle layer, no partner. So
    // steelBlock, which names no flags, is a solid cell without any of them. The iceBlock row
    // traces through Assemble as a 1 by 1 box on the ground layer with friction 0.02 and, because
    // it can explode, the break sound. The orangeEmpty row has shape None, so it gets a sprite and
    // a behaviour but no collider. The teleport row names its own type as partner, so its
    // template's connectedType is teleport too.
    return {
        // Ground.
        {.type = T::defaultBlock,
         .name = "defaultBlock",
         .group = G::Ground,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "A plain block. Stand on it, jump off it, stick to its walls.",
         .stickable = true,
         .canExplode = true},
        {.type = T::constantBlock,
         .name = "constantBlock",
         .group = G::Ground,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "A fixed block that no button changes and no bomb breaks.",
         .stickable = true},
        {.type = T::steelBlock,
         .name = "steelBlock",
         .group = G::Ground,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "Steel: too smooth to stick to, too hard to blow up."},
        {.type = T::defaultObliqueToRightDownBlock,
         .name = "defaultObliqueToRightDownBlock",
         .group = G::Ground,
         .shape = S::SlopeLowerLeft,
         .behaviour = Plain,
         .help = "A slope falling to the right.",
         .canExplode = true},
        {.type = T::defaultObliqueToLefttDownBlock,
         .name = "defaultObliqueToLefttDownBlock",
         .group = G::Ground,
         .shape = S::SlopeLowerRight,
         .behaviour = Plain,
         .help = "A slope falling to the left.",
         .canExplode = true},
        {.type = T::defaultObliqueToRightUpBlock,
         .name = "defaultObliqueToRightUpBlock",
         .group = G::Ground,
         .shape = S::SlopeUpperLeft,
         .behaviour = Plain,
         .help = "A ceiling slope rising to the right.",
         .canExplode = true},
        {.type = T::defaultObliqueToRightLeftBlock,
         .name = "defaultObliqueToRightLeftBlock",
         .group = G::Ground,
         .shape = S::SlopeUpperRight,
         .behaviour = Plain,
         .help = "A ceiling slope rising to the left.",
         .canExplode = true},
        // Ice.
        {.type = T::iceBlock,
         .name = "iceBlock",
         .group = G::Ice,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "Ice: you slide far on it.",
         .slippery = true,
         .canExplode = true},
        {.type = T::iceObliqueToRightDownBlock,
         .name = "iceObliqueToRightDownBlock",
         .group = G::Ice,
         .shape = S::SlopeLowerLeft,
         .behaviour = Plain,
         .help = "An icy slope falling to the right.",
         .slippery = true,
         .canExplode = true},
        {.type = T::iceObliqueToLefttDownBlock,
         .name = "iceObliqueToLefttDownBlock",
         .group = G::Ice,
         .shape = S::SlopeLowerRight,
         .behaviour = Plain,
         .help = "An icy slope falling to the left.",
         .slippery = true,
         .canExplode = true},
        {.type = T::iceObliqueToRightUpBlock,
         .name = "iceObliqueToRightUpBlock",
         .group = G::Ice,
         .shape = S::SlopeUpperLeft,
         .behaviour = Plain,
         .help = "An icy ceiling slope rising to the right.",
         .slippery = true,
         .canExplode = true},
        {.type = T::iceObliqueToLeftUpBlock,
         .name = "iceObliqueToLeftUpBlock",
         .group = G::Ice,
         .shape = S::SlopeUpperRight,
         .behaviour = Plain,
         .help = "An icy ceiling slope rising to the left.",
         .slippery = true,
         .canExplode = true},
        // Platforms.
        {.type = T::platformTopBlock,
         .name = "platformTopBlock",
         .group = G::Platforms,
         .shape = S::Platform,
         .behaviour = Plain,
         .help = "A one-way platform: jump up through it, land on top.",
         .canExplode = true},
        {.type = T::platformRightBlock,
         .name = "platformRightBlock",
         .group = G::Platforms,
         .shape = S::Platform,
         .behaviour = Plain,
         .help = "A one-way platform, solid from the right.",
         .canExplode = true},
        {.type = T::platformBottomBlock,
         .name = "platformBottomBlock",
         .group = G::Platforms,
         .shape = S::Platform,
         .behaviour = Plain,
         .help = "A one-way platform, solid from below.",
         .canExplode = true},
        {.type = T::platformLeftBlock,
         .name = "platformLeftBlock",
         .group = G::Platforms,
         .shape = S::Platform,
         .behaviour = Plain,
         .help = "A one-way platform, solid from the left.",
         .canExplode = true},
        // Hazards.
        {.type = T::deathBlock,
         .name = "deathBlock",
         .group = G::Hazards,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "Red kills: touching it ends the try.",
         .canExplode = true},
        {.type = T::redSpike,
         .name = "redSpike",
         .group = G::Hazards,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "Red spikes kill. The red button swaps them with red blocks.",
         .canExplode = true},
        // Zones.
        {.type = T::forceRight,
         .name = "forceRight",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "A wind zone pushing to the right."},
        {.type = T::forceUp,
         .name = "forceUp",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "A wind zone pushing up."},
        {.type = T::forceLeft,
         .name = "forceLeft",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "A wind zone pushing to the left."},
        {.type = T::forceDown,
         .name = "forceDown",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "A wind zone pushing down."},
        {.type = T::jumpPlus,
         .name = "jumpPlus",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Inside it your jumps are higher."},
        {.type = T::jumpMinus,
         .name = "jumpMinus",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Inside it your jumps are lower."},
        {.type = T::dashBonusBlock,
         .name = "dashBonusBlock",
         .group = G::Zones,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Inside it you may dash again."},
        // Camera.
        {.type = T::camPlus,
         .name = "camPlus",
         .group = G::Camera,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Zooms the camera in."},
        {.type = T::camMinus,
         .name = "camMinus",
         .group = G::Camera,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Zooms the camera out: see further."},
        {.type = T::camDefault,
         .name = "camDefault",
         .group = G::Camera,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Brings the camera back to normal."},
        // Colours.
        {.type = T::redDefault,
         .name = "redDefault",
         .group = G::Colours,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "A red block: the red and orange buttons swap it.",
         .stickable = true,
         .canExplode = true},
        {.type = T::orangeDefault,
         .name = "orangeDefault",
         .group = G::Colours,
         .shape = S::Box,
         .behaviour = Plain,
         .help = "An orange block: the orange button empties it.",
         .stickable = true,
         .canExplode = true},
        {.type = T::orangeEmpty,
         .name = "orangeEmpty",
         .group = G::Colours,
         .shape = S::None,
         .behaviour = Plain,
         .help = "An empty orange frame: the orange button fills it."},
        // Travel.
        {.type = T::teleport,
         .name = "teleport",
         .group = G::Travel,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "A teleport: step in and come out at its partner.",
         .connected = T::teleport},
        // Rules.
        {.type = T::violetAura,
         .name = "violetAura",
         .group = G::Rules,
         .shape = S::None,
         .behaviour = Plain,
         .help = "As a win condition: the finish opens only while you rage."},
        // Enemies.
        {.type = T::enemyTurn,
         .name = "enemyTurn",
         .group = G::Enemies,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Walking enemies turn around here."},
        {.type = T::enemyTurnActive,
         .name = "enemyTurnActive",
         .group = G::Enemies,
         .shape = S::Zone,
         .behaviour = Plain,
         .help = "Walking enemies turn around here, and only here."},
    };
}

}  // namespace

// Gives all readers the same table. The reference, and pointers to its rows, stay good until the
// program's statics are destroyed, since the vector is const and never grows. The template
// catalogue depends on this: its assemble functions keep a pointer to their row and read it each
// time a block is built.
const std::vector<BlockKind>& BlockKinds() {
    // Filled on the first call, not at program start, so code that runs during static
    // initialisation in another source file still finds a complete table. The language also makes
    // sure that only one thread fills it.
    static const std::vector<BlockKind> kinds = MakeKinds();
    return kinds;
}

// Searches the rows from the top, which is cheap for a table of this size. The pointer it returns
// leads into the shared table, so the caller must not delete it and may keep it. This finds the
// catalogue's row; TemplateOf finds the buildable template made from that row.
const BlockKind* FindKind(game::BlockType type) {
    for (const BlockKind& kind : BlockKinds()) {
        if (kind.type == type) return &kind;
    }
    // A type without a row is an ordinary result, not an error, so callers have to test for
    // nullptr before they read the kind.
    return nullptr;
}

// The views point at string literals and so never expire. The switch has no default on purpose of
// checking: a compiler that warns about unhandled enum values can then point at a group added to
// PaletteGroup but not named here.
std::string_view GroupName(PaletteGroup group) {
    switch (group) {
        case G::Ground:
            return "Ground";
        case G::Ice:
            return "Ice";
        case G::Platforms:
            return "Platforms";
        case G::Hazards:
            return "Hazards";
        case G::Zones:
            return "Zones";
        case G::Camera:
            return "Camera";
        case G::Colours:
            return "Colours";
        case G::Travel:
            return "Travel";
        case G::Rules:
            return "Rules";
        case G::Enemies:
            return "Enemies";
        // Count is the number of groups, not a group. The template catalogue uses it to size its
        // list, and it is handled here only to make the switch complete.
        case G::Count:
            break;
    }
    // Reached for Count and for a number cast to PaletteGroup that matches no group; both give an
    // empty heading.
    return "";
}

// Builds a new string on each call, which is why the templates make it once and capture it. The
// same path goes to the debris generator, so a block and its debris are given the same picture.
std::string SpritePath(const BlockKind& kind) {
    // The name is used letter for letter: defaultObliqueToLefttDownBlock gives
    // sprites/blocks/defaultObliqueToLefttDownBlock.svg, double t included. Renaming a row
    // therefore means renaming its picture. The name is copied into a std::string first because a
    // string_view cannot be joined to a literal with + here.
    return "sprites/blocks/" + std::string(kind.name) + ".svg";
}

}  // namespace content
