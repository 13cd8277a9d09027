// The play scene's block effects: debris that looks like the exploding block, the pool of teleport
// swirls, and the relay that hands the finger to the blocks.
#include "content/blocks/mechanism_blocks.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_pointer_relay.hpp"
#include "game/blocks/material_generator.hpp"
#include "game/blocks/tp_effect_controller.hpp"

namespace content {
namespace {

// Builds one burst of debris on the given object. MaterialGenerator holds this function as its
// default particle builder.
void Debris(engine::Object& object) {
    auto& particles = object.Add<engine::ParticleSystem>();
    particles.SetSortingLayer("Blocks");
    particles.orderInLayer = 10;
    particles.bursts = {{0.0f, 12}};
    particles.duration = 0.8f;
    particles.lifetime = {0.45f, 0.8f};
    particles.speed = {2.0f, 5.0f};
    particles.size = {0.18f, 0.32f};
    particles.spin = {-360.0f, 360.0f};
    particles.shapeRadius = 0.35f;
    particles.gravity = {0.0f, -18.0f};
    particles.sizeOverLife = 0.4f;
    // The burst fires at time 0 and no piece lives longer than 0.8, so at 1.0 the last one has
    // gone before its object is removed.
    engine::World().Destroy(object, 1.0f);
}

void Swirl(engine::Object& object) {
    auto& sprite =
        object.Add<engine::SpriteRenderer>("sprites/blocks/teleport_swirl.svg", engine::Vec2{1.0f, 1.0f});
    sprite.SetSortingLayer("Blocks");
    // Above the debris, which has order 10 in the same layer.
    sprite.orderInLayer = 20;
    auto& effect = object.Add<game::TeleportEffect>();
    effect.speed = 540.0f;
    effect.time = 0.6f;
}

}  // namespace

void BuildBlockEffects(engine::Engine& world) {
    // A generator that is still alive keeps its list and no second one is made. The pool and the
    // relay below have no such check, so each call creates them again.
    if (!game::MaterialGenerator::_instance.Get()) {
        engine::Object& object = world.CreateObject("MaterialGenerator");
        auto& generator = object.Add<game::MaterialGenerator>();
        generator.defaultParticleSystem = Debris;
        for (const BlockKind& kind : BlockKinds()) {
            // Every kind is listed, including those that cannot explode; the flag carries the
            // difference.
            generator.blockGroups.push_back({kind.type, SpritePath(kind), kind.canExplode});
        }
    }
    engine::Object& pool = world.CreateObject("TPEffectController");
    // Hands over the function, not a finished object, so swirls are built when the controller
    // calls it.
    pool.Add<game::TPEffectController>().effectTemplate = Swirl;
    world.CreateObject("BlockPointerRelay").Add<game::BlockPointerRelay>();
}

}  // namespace content
