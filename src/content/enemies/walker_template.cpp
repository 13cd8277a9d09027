// The walker: chomping jaws over a dark mouth. A jump-bonus gear makes it a jumper, a propeller
// gear a flyer, each of its colour.
#include "content/blocks/block_catalogue.hpp"
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/walker_enemy.hpp"

namespace content {
namespace {

using enemies::Colour;
using game::BlockType;

// The mouth is the enemy's own sprite and the jaws are separate pictures. The dead body parts
// repeat the jaws' sprites and the sizes that AddWalker gives them, so a change of jaw size
// belongs in both places.
game::EnemyForm MakeForm(Colour colour) {
    const std::string name = enemies::Named("walker", colour);
    return {.blockType = colour == Colour::Red ? BlockType::redWalker : BlockType::BlakWalker,
            .deadBodyParts = {enemies::Part(enemies::Sprite(name + "_upper"), {0.95f, 0.55f}),
                              enemies::Part(enemies::Sprite(name + "_lower"), {0.95f, 0.45f})},
            .sprite = enemies::Sprite(name + "_mouth"),
            .upperJaw = enemies::Sprite(name + "_upper"),
            .lowerJaw = enemies::Sprite(name + "_lower")};
}

const enemies::FormPair& TheForms() {
    static const enemies::FormPair forms(MakeForm);
    return forms;
}

// Makes one jaw as a child object and returns its renderer, which AddWalker stores in the walker
// component.
engine::SpriteRenderer& Jaw(engine::Object& object, const char* name, const std::string& sprite,
                            engine::Vec2 at, engine::Vec2 size) {
    engine::Object& child = enemies::Child(object, name, at);
    auto& look = child.Add<engine::SpriteRenderer>(sprite, size);
    look.SetSortingLayer("Blocks");
    look.orderInLayer = 2;
    return look;
}

game::BlockBehaviour& AddWalker(engine::Object& object, Colour colour) {
    const game::EnemyForm& form = TheForms().Of(colour);
    enemies::SetLook(object, form.sprite, {0.8f, 0.7f});
    object.Add<engine::CircleCollider>(0.45f);
    enemies::AddBody(object, 1.0f);
    auto& walker = object.Add<game::WalkerEnemy>();
    enemies::Common(walker);
    // If a sprite is centred on its object, the upper jaw spans -0.145 to 0.405 in height and the
    // lower one -0.445 to 0.005, so they overlap by 0.15 around the middle.
    walker.upperJaw = Jaw(object, "UpperJaw", form.upperJaw, {-0.03f, 0.13f}, {0.95f, 0.55f});
    walker.lowerJaw = Jaw(object, "LowerJaw", form.lowerJaw, {-0.03f, -0.22f}, {0.95f, 0.45f});
    walker._sound = enemies::Loop(object, "enemy_walk");
    walker.deadBodyParts = form.deadBodyParts;
    walker.switchEntity = form.switchEntity;
    walker.speed = 2.0f;
    // A walker keeps its colour when it changes kind: red leads to redJumper and redFlyer, black
    // to blackJumper and blackFlyer. As in MakeForm, whatever is not red takes the black branch.
    const bool red = colour == Colour::Red;
    walker.lightBlueGear_Template = TemplateOf(red ? BlockType::redJumper : BlockType::blackJumper);
    walker.darkBlueGear_Template = TemplateOf(red ? BlockType::redFlyer : BlockType::blackFlyer);
    return walker;
}

}  // namespace

game::BlockBehaviour& AddRedWalker(engine::Object& object) {
    return AddWalker(object, Colour::Red);
}

game::BlockBehaviour& AddBlackWalker(engine::Object& object) {
    return AddWalker(object, Colour::Black);
}

}  // namespace content
