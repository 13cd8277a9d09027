// The jumper: a round face on a spring that squashes when it lands and stretches as it jumps.
// A propeller gear makes it a flyer of its colour.
#include "content/blocks/block_catalogue.hpp"
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/jumper_enemy.hpp"

namespace content {
namespace {

using enemies::Colour;
using game::BlockType;

game::EnemyForm MakeForm(Colour colour) {
    const std::string name = enemies::Named("jumper", colour);
    const std::string idle = enemies::Sprite(name);
    // Both animations end on the idle picture, so the face is back to normal after a squash or a
    // stretch without a further step.
    return {
        .blockType = colour == Colour::Red ? BlockType::redJumper : BlockType::blackJumper,
        .animations = {{.Name = "Land", .Duration = 0.45f, .Frames = {enemies::Sprite(name + "_land"), idle}},
                       {.Name = "Jump", .Duration = 0.3f, .Frames = {enemies::Sprite(name + "_jump"), idle}}},
        .deadBodyParts = {enemies::Part(idle, {0.8f, 0.9f}),
                          enemies::Part(enemies::Sprite("spring_part"), {0.5f, 0.3f})},
        .sprite = idle};
}

const enemies::FormPair& TheForms() {
    // Made once and never moved, since each jumper keeps a pointer to the partner form.
    static const enemies::FormPair forms(MakeForm);
    return forms;
}

game::BlockBehaviour& AddJumper(engine::Object& object, Colour colour) {
    const game::EnemyForm& form = TheForms().Of(colour);
    enemies::SetLook(object, form.sprite, {0.8f, 0.9f});
    object.Add<engine::CapsuleCollider>(engine::Vec2{0.7f, 0.9f});
    // A second collider beside the capsule. The jumper gets a handle to this one alone, so it can
    // tell contacts of the head from those of the body.
    auto& head = object.Add<engine::CircleCollider>(0.3f);
    // Full gravity, unlike the crawler and the flyer, because a jump has to come down again.
    enemies::AddBody(object, 1.0f);
    auto& jumper = object.Add<game::JumperEnemy>();
    enemies::Common(jumper);
    jumper.headCollider = head;
    jumper._spring = enemies::Sound("spring");
    jumper.animations = form.animations;
    jumper.deadBodyParts = form.deadBodyParts;
    // Switching keeps the kind and changes the colour; the gear template below does the reverse,
    // so a red jumper leads to a red flyer.
    jumper.switchEntity = form.switchEntity;
    jumper.darkBlueGear_Template =
        TemplateOf(colour == Colour::Red ? BlockType::redFlyer : BlockType::blackFlyer);
    return jumper;
}

}  // namespace

game::BlockBehaviour& AddRedJumper(engine::Object& object) {
    return AddJumper(object, Colour::Red);
}

game::BlockBehaviour& AddBlackJumper(engine::Object& object) {
    return AddJumper(object, Colour::Black);
}

}  // namespace content
