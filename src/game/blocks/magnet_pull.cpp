#include "game/blocks/magnet_pull.hpp"

#include "engine/scene/object.hpp"
#include "game/player/player_controller.hpp"

namespace game {

engine::Rigidbody* PulledBody(engine::Collider& collider) {
    PlayerController* robot = collider.GetObject().GetInParent<PlayerController>();
    if (!robot || robot->alreadyDead) return nullptr;
    return &robot->Rb();
}

engine::Vec2 Towards(engine::Vec2 from, engine::Vec2 to, float& distance) {
    const engine::Vec2 d = to - from;
    distance = d.Length();
    return distance < 1e-5f ? engine::Vec2{} : d / distance;
}

}  // namespace game
