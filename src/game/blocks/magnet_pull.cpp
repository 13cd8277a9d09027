/*
 * Works out what a magnet can act on through one collider, by looking up components from the
 * collider's object. PullTarget sets at most one of body and ball, and fills mover independently.
 * ResumeMovers finds its blocks with the same MovingBlockOf test.
 */
#include "game/blocks/magnet_pull.hpp"

#include "engine/scene/object.hpp"
#include "game/blocks/moving_block_behaviour.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/spike.hpp"
#include "game/player/player_controller.hpp"

namespace game {

MovingBlockBehaviour* MovingBlockOf(engine::Collider& collider) {
    auto* block = collider.GetObject().GetInParent<BlockBehaviour>();
    return block && block->IsMoving() ? dynamic_cast<MovingBlockBehaviour*>(block) : nullptr;
}

MagnetTarget PullTarget(engine::Collider& collider) {
    MagnetTarget target;
    engine::Object& object = collider.GetObject();
    if (PlayerController* robot = object.GetInParent<PlayerController>()) {
        // A dead robot still takes this branch, so body stays null and no other kind is tried.
        if (!robot->alreadyDead) target.body = &robot->Rb();
    } else if (Enemy* enemy = object.GetInParent<Enemy>()) {
        // Through a trigger collider an enemy is neither pulled nor told, so a trigger zone around
        // it does not widen the magnet's reach.
        if (!collider.IsTrigger()) {
            enemy->OnMagnetEnter();
            target.body = enemy->rigidbody.Get();
        }
    } else if (Spike* spike = object.GetInParent<Spike>()) {
        target.body = spike->_rb.Get();
    } else {
        target.ball = object.GetInParent<ShootBall>();
    }
    target.mover = MovingBlockOf(collider);
    return target;
}

engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float& distance) {
    const engine::Vec2 d = to - from;
    distance = d.Length();
    // Avoids dividing by a near-zero length; distance is set either way. From (0, 0) to (3, 4) it
    // is 5 and the result is (0.6, 0.8).
    return distance < 1e-5f ? engine::Vec2{} : d / distance;
}

void ResumeMovers(const std::vector<engine::Collider*>& inRange) {
    for (engine::Collider* c : inRange) {
        if (MovingBlockBehaviour* mover = MovingBlockOf(*c)) mover->PlayMove();
    }
}

}  // namespace game
