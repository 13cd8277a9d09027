// Block templates made from the catalogue's table: a sprite covering the cell, the colliders of
// the kind's shape and the kind's behaviour with the table's values.
#include <deque>
#include <memory>

#include "content/blocks/block_catalogue.hpp"
#include "content/blocks/mechanism_blocks.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/effector.hpp"
#include "engine/scene/object.hpp"

namespace content {
namespace {

constexpr float kIceFriction = 0.02f;

// Loaded when the first block that can explode is built, then shared by all of them.
const std::shared_ptr<engine::AudioClip>& BreakSound() {
    static const std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("sounds/glass_break.wav");
    return clip;
}

constexpr std::string_view kTopPlatformSprite = "sprites/blocks/platformTopBlock.svg";

/// Triangles filling half a cell, counter-clockwise, in the block's space (centre at 0).
std::vector<engine::Vec2> Triangle(Shape shape) {
    switch (shape) {
        case Shape::SlopeLowerLeft:
            return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
        case Shape::SlopeLowerRight:
            return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
        case Shape::SlopeUpperLeft:
            return {{-0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        // Stands for SlopeUpperRight, but any other shape would land here too, so callers pass
        // slopes only.
        default:
            return {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    }
}

// Adds the colliders for the kind's shape and remembers the one that takes the ice material.
void AddColliders(engine::Object& object, const BlockKind& kind) {
    engine::Collider* collider = nullptr;
    switch (kind.shape) {
        case Shape::Box:
            collider = &object.Add<engine::BoxCollider>(engine::Vec2{1, 1});
            break;
        case Shape::SlopeLowerLeft:
        case Shape::SlopeLowerRight:
        case Shape::SlopeUpperLeft:
        case Shape::SlopeUpperRight:
            collider = &object.Add<engine::PolygonCollider>(
                std::vector<std::vector<engine::Vec2>>{Triangle(kind.shape)});
            break;
        case Shape::Platform: {
            auto& plank = object.Add<engine::BoxCollider>(engine::Vec2{1.0f, 0.25f});
            // A plank 0.25 high centred at 0.375 spans 0.25 to 0.5, so its top is flush with the
            // cell's upper edge.
            plank.SetOffset({0.0f, 0.375f});
            // The effector acts only on colliders marked for it; without this the plank would
            // block from every side.
            plank.SetUsedByEffector(true);
            object.Add<engine::PlatformEffector>();
            collider = &plank;
            break;
        }
        case Shape::Zone: {
            auto& zone = object.Add<engine::BoxCollider>(engine::Vec2{1, 1});
            zone.SetTrigger(true);
            collider = &zone;
            break;
        }
        case Shape::None:
            break;
    }
    // Shape None leaves the pointer null, so a slippery kind without a collider is simply skipped.
    if (collider && kind.slippery) collider->SetMaterial({kIceFriction, 0.0f});
}

// `ownSprite` is the kind's sprite path, made once with its template.
void Assemble(engine::Object& object, const BlockKind& kind, const std::string& ownSprite) {
    const bool solid = kind.shape != Shape::Zone && kind.shape != Shape::None;
    // One-way platforms count as solid and go on the ground layer; zones and empty shapes stay on
    // the default one.
    object.layer = solid ? GroundLayer() : kDefaultLayer;
    // Every one-way platform is built as the top plank and turned into place by the level build,
    // so in play it wears the top plank's picture; the palette shows each kind's own.
    const bool platform = kind.shape == Shape::Platform;
    object.Add<engine::SpriteRenderer>(platform ? std::string(kTopPlatformSprite) : ownSprite,
                                       engine::Vec2{1, 1});
    AddColliders(object, kind);
    // The row's function adds the component, and the lines below fill it from the row.
    game::BlockBehaviour& block = kind.behaviour(object);
    if (platform) {
        block.needDefaultSprite = false;
        // The kind's own picture is kept here, since the renderer was given the top plank's.
        block.spriteForConstructor = ownSprite;
    }
    block._about = std::string(kind.help);
    block.blockType = kind.type;
    block.blockLayer = kind.layer;
    block.isStickableBlock = kind.stickable;
    block.canExplode = kind.canExplode;
    if (kind.canExplode) block._explode = BreakSound();
    // Looked up while a block is being built, when the catalogue is complete. Calling TemplateOf
    // from the catalogue's constructor would re-enter the static that is still being initialised.
    for (game::BlockType to : kind.replacing) block.replacingBlocks.push_back(TemplateOf(to));
}

struct Catalogue {
    std::deque<game::BlockTemplate> templates;  // stable addresses
    std::vector<game::BlockGroup> groups;
    game::BlockTemplate none;

    /// A switching block is built from the variant of its pair, which follows it in its group.
    void AddSwitchingVariants(const BlockKind& kind, const BlockKind* row) {
        // Each variant shares the kind's name and type and differs only in its pair. Since the
        // plain template was added first, TemplateOf finds that one and variants are reached
        // through their group.
        for (const SwitchingPair& pair : SwitchingPairs()) {
            templates.push_back({.name = std::string(kind.name),
                                 .blockType = kind.type,
                                 .fromBlock = pair.from,
                                 .toBlock = pair.to,
                                 .assemble = [row, pair, sprite = SpritePath(*row)](engine::Object& object) {
                                     Assemble(object, *row, sprite);
                                     // Assemble has just added the behaviour, so this lookup finds
                                     // it.
                                     auto* block = object.Get<game::BlockBehaviour>();
                                     block->fromBlock = TemplateOf(pair.from);
                                     block->toBlock = TemplateOf(pair.to);
                                 }});
            groups[static_cast<size_t>(kind.group)].blocks.push_back(&templates.back());
        }
    }

    Catalogue() {
        // All groups exist before the first row is placed, because a group's enum value is its
        // index: Ground is 0, Ice is 1. A group without rows stays as an empty entry.
        groups.resize(static_cast<size_t>(PaletteGroup::Count));
        for (const BlockKind& kind : BlockKinds()) {
            const BlockKind* row = &kind;
            // The function keeps the row's address, which is stable in the static table, and its
            // own copy of the sprite path.
            templates.push_back({.name = std::string(kind.name),
                                 .blockType = kind.type,
                                 .connectedType = kind.connected,
                                 .assemble = [row, sprite = SpritePath(kind)](engine::Object& object) {
                                     Assemble(object, *row, sprite);
                                 }});
            // Groups point into the deque, where adding at the end never moves earlier templates.
            groups[static_cast<size_t>(kind.group)].blocks.push_back(&templates.back());
            if (kind.type == game::BlockType::switchingBlock) AddSwitchingVariants(kind, row);
        }
        // Kept outside the templates and groups, so neither a type search nor the palette's groups
        // reach it. It builds a bare behaviour without sprite or collider.
        none = {.name = "None", .assemble = [](engine::Object& object) { AddPlainBehaviour(object); }};
    }
};

// Made on first use and never copied; a copy's groups would still point into the first one's
// templates.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

game::BlockBehaviour& AddPlainBehaviour(engine::Object& object) {
    return object.Add<game::BlockBehaviour>();
}

// Returns the first template with the type, or nullptr when the table has no row for it.
const game::BlockTemplate* TemplateOf(game::BlockType type) {
    for (const game::BlockTemplate& t : TheCatalogue().templates) {
        if (t.blockType == type) return &t;
    }
    return nullptr;
}

const game::BlockTemplate& NoneBlockTemplate() {
    return TheCatalogue().none;
}

const std::vector<game::BlockGroup>& BlockGroups() {
    return TheCatalogue().groups;
}

}  // namespace content
