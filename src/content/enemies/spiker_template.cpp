// The spiker: a spiny urchin in a faint ring, firing eight spikes at once.
#include <cmath>

#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/spike.hpp"
#include "game/enemies/spiker_aura.hpp"
#include "game/enemies/spiker_enemy.hpp"

namespace content {
namespace {

using enemies::Colour;
using game::BlockType;

// The shoot points stand a full circle divided by this count apart: 360 / 8 = 45 degrees.
constexpr int kShootPoints = 8;
// One radius serves both the trigger collider and the drawn ring, so the ring keeps showing the
// real reach when this changes.
constexpr float kAuraRadius = 3.0f;

// The sprite path is worked out once and captured by value, so the returned template can run long
// after this call has ended.
engine::Template SpikeOf(Colour colour) {
    const std::string sprite = enemies::Sprite(enemies::Named("spike", colour));
    return [sprite](engine::Object& object) {
        object.name = "Spike";
        object.Add<engine::SpriteRenderer>(sprite, engine::Vec2{0.25f, 0.45f}).SetSortingLayer("Blocks");
        object.Add<engine::CircleCollider>(0.12f).SetTrigger(true);
        enemies::AddBody(object, 0.0f);
        object.Add<game::Spike>()._speed = 6.0f;
    };
}

game::EnemyForm MakeForm(Colour colour) {
    const std::string name = enemies::Named("spiker", colour);
    // C++ wants these designated initialisers in the order EnemyForm declares its members.
    return {
        .blockType = colour == Colour::Red ? BlockType::redSpiker : BlockType::blackSpiker,
        .animations = {{.Name = "Default", .Duration = 0.1f, .Frames = {enemies::Sprite(name)}},
                       {.Name = "Rage", .Duration = 0.1f, .Frames = {enemies::Sprite(name + "_rage")}},
                       {.Name = "Reload", .Duration = 0.1f, .Frames = {enemies::Sprite(name + "_reload")}}},
        .deadBodyParts = {enemies::Part(enemies::Sprite(name + "_reload"), {0.9f, 0.9f})},
        .sprite = enemies::Sprite(name)};
}

// The pair is built on the first call and lives until the program ends, so the reference AddSpiker
// takes from it stays valid.
const enemies::FormPair& TheForms() {
    static const enemies::FormPair forms(MakeForm);
    return forms;
}

// Puts together the body, the enemy component, the aura, the ring and the shoot points, then hands
// the component its parts. The component is added before the aura because the aura stores a link
// back to it.
game::BlockBehaviour& AddSpiker(engine::Object& object, Colour colour) {
    const game::EnemyForm& form = TheForms().Of(colour);
    enemies::SetLook(object, form.sprite, {0.9f, 0.9f});
    auto& body = object.Add<engine::CircleCollider>(0.4f);
    enemies::AddBody(object, 0.0f).SetType(engine::BodyType::Kinematic);
    auto& spiker = object.Add<game::SpikerEnemy>();
    enemies::Common(spiker, false);
    spiker._collider = body;
    // The aura is a body of its own, so that it senses the spiker's body as its first intruder.
    engine::Object& aura = enemies::Child(object, "Aura", {});
    aura.Add<engine::Rigidbody>(engine::BodyType::Kinematic);
    auto& trigger = aura.Add<engine::CircleCollider>(kAuraRadius);
    trigger.SetTrigger(true);
    aura.Add<game::SpikerAura>().spiker = spiker;
    spiker._trigger = trigger;
    engine::Object& ring = enemies::Child(object, "AuraRing", {});
    // The sprite takes a full width and height, the collider a radius: 3.0 becomes a 6.0 by 6.0
    // ring.
    auto& ringLook = ring.Add<engine::SpriteRenderer>(enemies::Sprite("aura_ring"),
                                                      engine::Vec2{2 * kAuraRadius, 2 * kAuraRadius});
    ringLook.SetSortingLayer("Blocks");
    ringLook.orderInLayer = -1;
    spiker._radiusSprite = ring;
    for (int i = 0; i < kShootPoints; ++i) {
        // Runs 0, 45, 90 up to 315; 360 is never reached, so no two points coincide.
        const float angle = 360.0f / kShootPoints * static_cast<float>(i);
        // Each point is 0.55 from the centre, outside the body's 0.4 radius. A spike's 0.12
        // collider centred there reaches in only to 0.43, clear of the body.
        spiker._shootPoints.emplace_back(
            enemies::Child(object, "ShootPoint", engine::Vec2{0.0f, 0.55f}.Rotated(angle)));
    }
    spiker._spikeTemplate = SpikeOf(colour);
    spiker._rage = enemies::Sound("rage");
    spiker._shoot = enemies::Sound("enemy_shoot");
    spiker.animations = form.animations;
    spiker.deadBodyParts = form.deadBodyParts;
    spiker.switchEntity = form.switchEntity;
    return spiker;
}

}  // namespace

game::BlockBehaviour& AddRedSpiker(engine::Object& object) {
    return AddSpiker(object, Colour::Red);
}

game::BlockBehaviour& AddBlackSpiker(engine::Object& object) {
    return AddSpiker(object, Colour::Black);
}

}  // namespace content
