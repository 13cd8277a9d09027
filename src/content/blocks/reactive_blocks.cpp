/*
 * Builds the behaviours of blocks that react to touch, time or force: each Add function attaches
 * one behaviour to an object, fills in its tuning, sprites and sounds, and returns it. The object
 * must already carry its name, sprite and shape colliders, because the alternative sprites are
 * derived from the present sprite's path and some kinds are told apart by name. Kinds that differ
 * little share a helper and pass it their numbers. Particle and blast effects are stored as
 * templates, functions that run later on an object of their own and so capture nothing from the
 * block.
 */
#include "content/blocks/reactive_blocks.hpp"

#include <memory>
#include <string>

#include "content/playmode/physics_layers.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_hide_handler.hpp"
#include "game/blocks/bomb_block_behaviour.hpp"
#include "game/blocks/bonus_block_behaviour.hpp"
#include "game/blocks/broken_block_behaviour.hpp"
#include "game/blocks/button_behaviour.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/blocks/spring1.hpp"
#include "game/blocks/trap_block_red.hpp"
#include "game/foundation/effects/explosion_effect.hpp"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) {
    return engine::AudioClip::Load("sounds/" + name + ".wav");
}

/// The sprite the catalogue gave the object, with a suffix before ".svg".
std::string Variant(const Object& object, const std::string& suffix) {
    // With the suffix "_lit", "sprites/blocks/a.svg" becomes "sprites/blocks/a_lit.svg". A path
    // without ".svg" comes back unchanged, and an object without a renderer gives an empty string,
    // so the sprite has to be on the object before this is called.
    const auto* renderer = object.Get<engine::SpriteRenderer>();
    std::string path = renderer ? renderer->sprite : std::string();
    const size_t dot = path.rfind(".svg");
    return dot == std::string::npos ? path : path.substr(0, dot) + suffix + ".svg";
}

/// A child object drawing a sprite over the block.
engine::SpriteRenderer& Overlay(Object& parent, const std::string& name, const std::string& sprite,
                                Vec2 size = {1, 1}, Vec2 at = {}) {
    // The empty template makes a bare child. It takes the parent's angle, but the offset is added
    // to the parent's position as it stands and is not turned by that angle.
    Object& child = engine::World().Instantiate([](Object&) {}, parent.GetTransform().Position() + at,
                                                parent.GetTransform().Angle(), &parent, name);
    auto& renderer = child.Add<engine::SpriteRenderer>(sprite, size);
    renderer.SetSortingLayer("Blocks");
    renderer.orderInLayer = 1;
    return renderer;
}

// ---- moving blocks

game::BlockBehaviour& Mover(Object& object, float speed) {
    // Riders are whatever stands on top.
    auto& riders = object.Add<engine::BoxCollider>(Vec2{0.9f, 0.3f});
    // The zone spans 0.45 to 0.75 above the centre: it dips slightly into a block whose top is at
    // 0.5 and reaches 0.25 over it. Its width of 0.9 keeps it off things standing on the
    // neighbouring cells.
    riders.SetOffset({0.0f, 0.6f});
    // As a trigger, the zone notices riders without holding them up; the block's own colliders do
    // that.
    riders.SetTrigger(true);
    auto& block = object.Add<game::MovingBlockBehaviour>();
    block._speed = speed;
    return block;
}

// ---- glass and breaking blocks

engine::Template Crumbs() {
    return [](Object& o) {
        auto& dust = o.Add<engine::ParticleSystem>();
        dust.sprite = "sprites/fx/dot.svg";
        dust.loop = true;
        // The emitter loops once started but does not start by itself, so the block has to play it
        // when the crumbling begins.
        dust.playOnStart = false;
        dust.rate = 18.0f;
        dust.lifetime = {0.3f, 0.6f};
        dust.speed = {0.4f, 1.2f};
        dust.size = {0.06f, 0.12f};
        dust.colorA = {0.85f, 0.76f, 0.58f, 1.0f};
        dust.colorB = {0.62f, 0.52f, 0.38f, 1.0f};
        // The crumbs leave downwards in a wide fan, and the gravity below pulls them on, so they
        // seem to fall out of the block.
        dust.direction = {0, -1};
        dust.spread = 120.0f;
        dust.shapeRadius = 0.45f;
        dust.gravity = {0.0f, -6.0f};
        dust.SetSortingLayer("Blocks");
        dust.orderInLayer = 2;
    };
}

// Shared by the three stages, which differ in what follows them. Adds the behaviour and gives it
// the crumbs and the template of the next stage.
game::BrokenBlockBehaviour& Breaking(Object& object, game::BlockType next, float time) {
    auto& block = object.Add<game::BrokenBlockBehaviour>();
    block._sound = Sound("glass_break");
    block.waitTime = 0.1f;
    block.timeToNextStage = time;
    // The type none turns into an empty template, which marks the end of the chain; any other type
    // is looked up in the catalogue.
    block.nextStage = next == game::BlockType::none ? nullptr : TemplateOf(next);
    block.particlesTemplate = Crumbs();
    return block;
}

// ---- springs

void SpringParts(Object& object, game::Spring& spring) {
    object.layer = GroundLayer();
    // The renderer is used without a check, so the kind's sprite must already be on the object.
    auto* renderer = object.Get<engine::SpriteRenderer>();
    // The path is copied because the three frames are named from it: the resting sprite itself,
    // "_half" and "_flat".
    const std::string rest = renderer->sprite;
    const std::string half = Variant(object, "_half");
    const std::string flat = Variant(object, "_flat");
    // With the pivot at the middle of the lower edge, a change of height moves the top and leaves
    // the base where it is.
    renderer->pivot = {0.5f, 0.0f};
    renderer->size = {1.0f, 0.5f};
    // Pairs each frame's path with its height, from 0.5 at rest down to 0.2 when flat. The
    // animations below draw on these same three paths, so a new frame belongs in both lists.
    spring.frameHeights = {{rest, 0.5f}, {half, 0.35f}, {flat, 0.2f}};
    spring.animations = {
        {.Name = "MaxSpring", .Duration = 0.12f, .Frames = {half, flat}},
        {.Name = "MinSpring", .Duration = 0.1f, .Frames = {half}},
        {.Name = "MaxToDef", .Duration = 0.2f, .Frames = {half, rest}},
        {.Name = "MinToDef", .Duration = 0.15f, .Frames = {rest}},
    };
    // Two colliders with separate roles: this one is the solid body, while the next is a trigger,
    // slightly narrower, for noticing what touches the spring. Each is handed to the behaviour by
    // name because the object holds more than one.
    spring.bodyCollider = object.Add<engine::BoxCollider>(Vec2{1.0f, 0.5f});
    auto& zone = object.Add<engine::BoxCollider>(Vec2{0.9f, 0.3f});
    zone.SetTrigger(true);
    spring.forSpringCollider = zone;
    spring._spring = Sound("spring");
}

// ---- bomb

engine::Template Fuse() {
    return [](Object& o) {
        auto& sparks = o.Add<engine::ParticleSystem>();
        sparks.sprite = "sprites/fx/spark.svg";
        sparks.loop = true;
        sparks.rate = 24.0f;
        sparks.lifetime = {0.15f, 0.35f};
        sparks.speed = {0.8f, 1.8f};
        sparks.size = {0.08f, 0.16f};
        sparks.colorA = {1.0f, 0.85f, 0.3f, 1.0f};
        sparks.colorB = {1.0f, 0.42f, 0.2f, 1.0f};
        sparks.direction = {0.4f, 1.0f};
        sparks.spread = 70.0f;
        sparks.SetSortingLayer("Blocks");
        sparks.orderInLayer = 3;
        // Shifts the sparks from wherever the object was placed to the upper right of the block.
        // The shift is relative, so it works at any spawn point.
        o.GetTransform().Translate({0.22f, 0.46f});
    };
}

engine::Template Blast() {
    return [](Object& o) {
        // Starts on the first frame of the animation, so the right picture shows even before the
        // animation has run.
        auto& sprite = o.Add<engine::SpriteRenderer>("sprites/blocks/bombBlock_blast1.svg", Vec2{1, 1});
        sprite.SetSortingLayer("Blocks");
        sprite.orderInLayer = 5;
        o.Add<game::ExplosionEffect>().animations = {
            {.Name = "Start",
             .Duration = 0.5f,
             .Frames = {"sprites/blocks/bombBlock_blast1.svg", "sprites/blocks/bombBlock_blast2.svg",
                        "sprites/blocks/bombBlock_blast3.svg"}}};
    };
}

// ---- pickups

game::BonusBlockBehaviour& Pickup(Object& object) {
    // The sprite rides on a child so that it can bob while the pickup's zone stays put.
    auto* own = object.Get<engine::SpriteRenderer>();
    // The path is copied here and passed on to the child that will draw it in place of the block's
    // own renderer.
    const std::string sprite = own->sprite;
    // The renderer is switched off but stays on the object with its path, and AddBlinkingBonus
    // relies on that: it derives the lit sprite from it after this helper has run.
    own->SetEnabled(false);
    engine::SpriteRenderer& shown = Overlay(object, "Sprite", sprite, {0.8f, 0.8f});
    // The hide handler goes on the child with the sprite, so it acts on the picture and not on the
    // object that holds the pickup's zone.
    auto& hide = shown.GetObject().Add<game::BlockHideHandler>();
    auto& bonus = object.Add<game::BonusBlockBehaviour>();
    bonus.spriteRenderer = shown;
    bonus.visibleH = hide;
    bonus._sound = Sound("coin");
    bonus.starEffect = [](Object& o) {
        auto& star = o.Add<engine::ParticleSystem>();
        star.sprite = "sprites/fx/star.svg";
        // A single star, released at the start.
        star.bursts = {{0.0f, 1}};
        star.duration = 0.6f;
        star.lifetime = {0.4f, 0.6f};
        star.speed = {1.0f, 2.0f};
        star.size = {0.2f, 0.3f};
        star.colorA = star.colorB = {1.0f, 0.9f, 0.5f, 1.0f};
        star.SetSortingLayer("Blocks");
        star.orderInLayer = 4;
        // The effect clears itself away. The delay of 1 is longer than the star's longest life of
        // 0.6, so the star is never cut off.
        engine::World().Destroy(o, 1.0f);
    };
    return bonus;
}

// ---- traps

void TrapParts(Object& object, game::TrapBlockBlack& trap, float delay) {
    // The sprite from the catalogue is the trap's hidden look, and the "_up" variant is the sprung
    // one. The renderer is used unchecked and must be present.
    trap.hidden = object.Get<engine::SpriteRenderer>()->sprite;
    trap.visible = Variant(object, "_up");
    // Picks up the collider of the block's shape, which therefore has to be on the object before
    // the trap is set up.
    trap.col = object.Get<engine::Collider>();
    trap.colSound = Sound("trap");
    trap.delay = delay;
}

}  // namespace

game::BlockBehaviour& AddMovingBlock(Object& object) {
    return Mover(object, 2.0f);
}

// Twice the speed of the plain moving block, and otherwise the same.
game::BlockBehaviour& AddMovingBlockFast(Object& object) {
    return Mover(object, 4.0f);
}

game::BlockBehaviour& AddGlass(Object& object) {
    using T = game::BlockType;
    auto& glass = object.Add<game::GlassBehavuoiur>();
    glass._sound = Sound("glass_break");
    // What the glass-swapping buttons may turn it into.
    if (object.name == "glassBlock")
        glass.replacingBlocks = {TemplateOf(T::greenGlass), TemplateOf(T::purpleGlass)};
    // The object's name decides the list, so it must equal the kind's name exactly. Each kind
    // offers the other two and never itself; a name that matches none of the three leaves the list
    // as the behaviour made it.
    if (object.name == "greenGlass")
        glass.replacingBlocks = {TemplateOf(T::glassBlock), TemplateOf(T::purpleGlass)};
    if (object.name == "purpleGlass")
        glass.replacingBlocks = {TemplateOf(T::greenGlass), TemplateOf(T::glassBlock)};
    return glass;
}

// The stages form a chain: the first leads to the second, the second to the third, and the third
// to nothing. Each has a stage time of 0.6.
game::BlockBehaviour& AddBreakingStage1(Object& object) {
    return Breaking(object, game::BlockType::breakingStage2Block, 0.6f);
}

game::BlockBehaviour& AddBreakingStage2(Object& object) {
    return Breaking(object, game::BlockType::breakingStage3Block, 0.6f);
}

game::BlockBehaviour& AddBreakingStage3(Object& object) {
    return Breaking(object, game::BlockType::none, 0.6f);
}

game::BlockBehaviour& AddBounceBlock(Object& object) {
    auto& bounce = object.Add<game::BounceBlockBehaviour>();
    bounce.lightSprite = Variant(object, "_lit");
    bounce.effects = {"sprites/blocks/bounce_fx1.svg", "sprites/blocks/bounce_fx2.svg",
                      "sprites/blocks/bounce_fx3.svg"};
    // The overlay starts on the first effect sprite, so the list has to be filled before this
    // line.
    bounce.effectsRenderer = Overlay(object, "Flicker", bounce.effects[0]);
    bounce._sound = Sound("bounce");
    // The yellow button swaps the two kinds.
    const bool dash = object.name == "bounceDashBlock";
    bounce.replacingBlocks = {
        TemplateOf(dash ? game::BlockType::bounceBlock : game::BlockType::bounceDashBlock)};
    return bounce;
}

game::BlockBehaviour& AddButton(Object& object) {
    auto& button = object.Add<game::ButtonBehaviour>();
    button.lightSprite = Variant(object, "_lit");
    button._sound = Sound("bounce");
    button._onSwitch = Sound("button");
    return button;
}

game::BlockBehaviour& AddSpring(Object& object) {
    auto& spring = object.Add<game::Spring>();
    SpringParts(object, spring);
    return spring;
}

// Takes the same parts as AddSpring; SpringParts accepts it as a game::Spring, so what differs
// lies in the behaviour class.
game::BlockBehaviour& AddSpring1(Object& object) {
    auto& spring = object.Add<game::Spring1>();
    SpringParts(object, spring);
    return spring;
}

game::BlockBehaviour& AddBomb(Object& object) {
    auto& bomb = object.Add<game::BombBlockBehaviour>();
    // A prefix, not a whole path: a digit and ".svg" complete it, as in
    // "sprites/blocks/bombBlock_3.svg".
    bomb.timerDigits = "sprites/blocks/bombBlock_";
    // The counter hangs above the block and first shows 3, the same number as explodeDelay. Change
    // the two together, and have a digit sprite for each number counted.
    bomb.timerText = Overlay(object, "Count", bomb.timerDigits + "3.svg", {0.5f, 0.5f}, {0.0f, 0.85f});
    bomb.ExplosionEffect = Fuse();
    bomb.blastEffect = Blast();
    // Equals the length of the animation in Blast(); keep them equal so that the blast's pictures
    // and its duration end together.
    bomb.blastDuration = 0.5f;
    bomb.explodeDelay = 3;
    bomb.radius = 1.6f;
    bomb._delaySound = Sound("bomb_tick");
    bomb._explosion = Sound("bomb_explode");
    return bomb;
}

game::BlockBehaviour& AddBonus(Object& object) {
    return Pickup(object);
}

game::BlockBehaviour& AddBlinkingBonus(Object& object) {
    auto& bonus = Pickup(object);
    // Works after Pickup() because the object's own renderer, though disabled, still holds the
    // original path.
    bonus.lightVersion = Variant(object, "_lit");
    return bonus;
}

game::BlockBehaviour& AddTrapBlack(Object& object) {
    auto& trap = object.Add<game::TrapBlockBlack>();
    TrapParts(object, trap, 0.5f);
    return trap;
}

// The same parts as the black trap with a shorter delay, 0.3 against 0.5.
game::BlockBehaviour& AddTrapRed(Object& object) {
    auto& trap = object.Add<game::TrapBlockRed>();
    TrapParts(object, trap, 0.3f);
    return trap;
}

}  // namespace content
