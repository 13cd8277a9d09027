// The ball: a bouncing sphere whose colour shows its strongest booster, with a shine that stays
// on top while it rolls.
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/ball.hpp"

namespace content {

game::BlockBehaviour& AddBall(engine::Object& object) {
    using enemies::Sprite;
    enemies::SetLook(object, Sprite("ball_base"), {0.9f, 0.9f});
    auto& collider = object.Add<engine::CircleCollider>(0.45f);
    collider.SetMaterial({0.4f, 0.5f});
    // Added directly rather than through AddBody, which freezes rotation and would keep the ball
    // from rolling.
    auto& body = object.Add<engine::Rigidbody>();
    body.SetMaterial({0.4f, 0.5f});
    auto& ball = object.Add<game::Ball>();
    // Passing false leaves out the "Enemy" tag. Common also writes the death sound and the booster
    // maxima, so the ball's own values must come after it; _maxBlue, for example, goes from 1 to
    // 2.
    enemies::Common(ball, false);
    ball._die = enemies::Sound("ball_bounce");
    ball.col = collider;
    ball.round = true;
    // The shine is a separate child because the ball's own picture turns with the body. The ball
    // receives it as roundT, apart from the coloured pictures in effects.
    engine::Object& shine = enemies::Child(object, "Shine", {});
    auto& look = shine.Add<engine::SpriteRenderer>(Sprite("ball_shine"), engine::Vec2{0.9f, 0.9f});
    look.SetSortingLayer("Blocks");
    look.orderInLayer = 2;
    ball.roundT = shine;
    ball.effects = {.colorBase = Sprite("ball_base"),
                    .red = Sprite("ball_red"),
                    .green = Sprite("ball_green"),
                    .lightBlue = Sprite("ball_blue"),
                    .purple = Sprite("ball_purple"),
                    .yellow = Sprite("ball_yellow")};
    ball.boosters._maxBlue = 2;
    ball.boosters._maxGreen = 5;
    ball.deadParticles = {};
    return ball;
}

}  // namespace content
