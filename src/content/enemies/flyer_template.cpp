// The flyer: a one-eyed ball under a spinning rotor.
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/flyer_enemy.hpp"

namespace content {
namespace {

using enemies::Colour;
using game::BlockType;

game::EnemyForm MakeForm(Colour colour) {
    const std::string name = enemies::Named("flyer", colour);
    // The rotor piece has no colour in its name, as both forms use the same picture.
    return {.blockType = colour == Colour::Red ? BlockType::redFlyer : BlockType::blackFlyer,
            .deadBodyParts = {enemies::Part(enemies::Sprite(name), {0.8f, 0.8f}),
                              enemies::Part(enemies::Sprite("rotor_1"), {0.9f, 0.3f})},
            .sprite = enemies::Sprite(name)};
}

const enemies::FormPair& TheForms() {
    // A single pair serves all flyers, and its address never changes, which the switchEntity
    // pointers depend on.
    static const enemies::FormPair forms(MakeForm);
    return forms;
}

game::BlockBehaviour& AddFlyer(engine::Object& object, Colour colour) {
    const game::EnemyForm& form = TheForms().Of(colour);
    enemies::SetLook(object, form.sprite, {0.8f, 0.8f});
    object.Add<engine::CircleCollider>(0.38f);
    // With no gravity and strong damping, the flyer hangs in the air and any push dies out
    // quickly.
    enemies::AddBody(object, 0.0f).SetLinearDamping(8.0f);
    auto& flyer = object.Add<game::FlyerEnemy>();
    enemies::Common(flyer);
    // A picture only, without a collider. It is 0.3 high and centred at 0.45, so it spans 0.30 to
    // 0.60 and overlaps the top of the body, whose collider ends at 0.38.
    engine::Object& rotor = enemies::Child(object, "Rotor", {0.0f, 0.45f});
    auto& blades = rotor.Add<engine::SpriteRenderer>(enemies::Sprite("rotor_1"), engine::Vec2{0.9f, 0.3f});
    blades.SetSortingLayer("Blocks");
    // Keeps the blades in front of the body where the two overlap.
    blades.orderInLayer = 2;
    flyer.propeller = blades;
    // The two pictures to alternate between; the first is also the one the renderer starts with.
    flyer.propeller1 = enemies::Sprite("rotor_1");
    flyer.propeller2 = enemies::Sprite("rotor_2");
    flyer._sound = enemies::Loop(object, "enemy_fly");
    flyer.deadBodyParts = form.deadBodyParts;
    flyer.switchEntity = form.switchEntity;
    flyer.speed = 2.0f;
    return flyer;
}

}  // namespace

game::BlockBehaviour& AddRedFlyer(engine::Object& object) {
    return AddFlyer(object, Colour::Red);
}

game::BlockBehaviour& AddBlackFlyer(engine::Object& object) {
    return AddFlyer(object, Colour::Black);
}

}  // namespace content
