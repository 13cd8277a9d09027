// The shooter: a squat cannon with a face, and the ball it fires.
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/shooter_enemy.hpp"

namespace content {
namespace {

using enemies::Colour;
using game::BlockType;

engine::Template ShotBall(Colour colour) {
    // The path is worked out once, outside the lambda, and captured by value, so each ball made
    // later reuses it.
    const std::string sprite = enemies::Sprite(enemies::Named("shot", colour));
    return [sprite](engine::Object& object) {
        object.name = "ShotBall";
        object.layer = kDefaultLayer;
        object.Add<engine::SpriteRenderer>(sprite, engine::Vec2{0.35f, 0.35f}).SetSortingLayer("Blocks");
        auto& collider = object.Add<engine::CircleCollider>(0.16f);
        // A trigger reports what it overlaps without being pushed back by it. The ball has no
        // Rigidbody here; its speed is given to ShootBall instead.
        collider.SetTrigger(true);
        auto& ball = object.Add<game::ShootBall>();
        // The ball's own layer is in the mask: it always finds itself among what it touches.
        ball._mask = (1u << kDefaultLayer) | (1u << GroundLayer());
        ball._speed = 4.0f;
        ball._collider = collider;
        ball._hit = enemies::Sound("hit");
        ball._teleport = enemies::Sound("teleport");
        ball.collisionSound = enemies::Sound("hit");
    };
}

// The form carries the shot as well as the pictures, so the ball's colour belongs to the same form
// as the shooter's. The animation ends on the plain picture, which brings the face back after a
// shot.
game::EnemyForm MakeForm(Colour colour) {
    const std::string name = enemies::Named("shooter", colour);
    return {.blockType = colour == Colour::Red ? BlockType::redShooter : BlockType::blackShooter,
            .animations = {{.Name = "Shoot",
                            .Duration = 0.3f,
                            .Frames = {enemies::Sprite(name + "_shoot"), enemies::Sprite(name)}}},
            .deadBodyParts = {enemies::Part(enemies::Sprite(name), {0.9f, 0.8f})},
            .sprite = enemies::Sprite(name),
            .ballTemplate = ShotBall(colour)};
}

const enemies::FormPair& TheForms() {
    // One lasting pair for all shooters, so the pointer to the partner form stays valid.
    static const enemies::FormPair forms(MakeForm);
    return forms;
}

game::BlockBehaviour& AddShooter(engine::Object& object, Colour colour) {
    const game::EnemyForm& form = TheForms().Of(colour);
    enemies::SetLook(object, form.sprite, {0.9f, 0.8f});
    object.Add<engine::BoxCollider>(engine::Vec2{0.85f, 0.75f});
    enemies::AddBody(object, 1.0f);
    auto& shooter = object.Add<game::ShooterEnemy>();
    // Must precede the settings below, so that values of the shooter's own are not overwritten by
    // the shared ones.
    enemies::Common(shooter);
    shooter._direction = 0;
    // Puts a new ball just outside the shooter. The box is 0.85 wide, so it ends 0.425 from the
    // centre, while a ball of radius 0.16 centred at 0.6 begins at 0.44. A wider box or a bigger
    // ball needs a larger distance.
    shooter._shootPointDistance = {0.6f, 0.0f};
    shooter.bulletMargin = {0.0f, 0.05f};
    // At a ball speed of 4, a delay of 2 puts successive balls about 8 units apart.
    shooter._shootDelay = 2.0f;
    shooter._ballTemplate = form.ballTemplate;
    shooter._shoot = enemies::Sound("enemy_shoot");
    shooter.animations = form.animations;
    shooter.deadBodyParts = form.deadBodyParts;
    // Points into the static pair and is not owned by the shooter.
    shooter.switchEntity = form.switchEntity;
    return shooter;
}

}  // namespace

game::BlockBehaviour& AddRedShooter(engine::Object& object) {
    return AddShooter(object, Colour::Red);
}

game::BlockBehaviour& AddBlackShooter(engine::Object& object) {
    return AddShooter(object, Colour::Black);
}

}  // namespace content
