/*
 * Supplies the defaults that the movement states fall back on: a jump leads into the air, and
 * near-level aims are caught and steepened. The free functions at the end measure angles and
 * classify flights and blocks, and the concrete states build their own decisions on them.
 */
#include "game/player/player_state.hpp"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/player/airing_state.hpp"
#include "game/player/player_controller.hpp"

namespace game {

using engine::Vec2;

PlayerState::PlayerState(PlayerController& player, const PlayerParameters& parameters)
    : _player(player), _parameters(parameters) {}

void PlayerState::OnJump() {
    _player.SetNewState<AiringState>();
}

bool PlayerState::IsValidJumpAngle(Vec2 touch) {
    return touch.y < Position().y;
}

bool PlayerState::IsDirectionInBlindZone(Vec2 direction) {
    float b = UnsignedAngle(direction, {1, 0});
    float z = _parameters.jumpBlindZoneDeg;
    return b <= z || b >= 180.0f - z;
}

// With a zone of 10, an aim of (-5, 0.5) measures about 174 degrees and comes back as 165. An aim
// outside both zones gives zero.
Vec2 PlayerState::CalculateInBlindZone(Vec2 direction) {
    float b = UnsignedAngle(direction, {1, 0});
    float z = _parameters.jumpBlindZoneDeg;
    if (b > 0.0f && b <= z) return Vec2{1, 0}.Rotated(15.0f);
    if (b >= 180.0f - z && b <= 180.0f) return Vec2{1, 0}.Rotated(165.0f);
    return {};
}

engine::Rigidbody& PlayerState::Rb() const {
    return _player.Rb();
}

Vec2 PlayerState::Position() const {
    return _player.GetTransform().Position();
}

void PlayerState::After(float seconds, std::function<void()> fn) {
    // The captured self keeps this state alive, so fn may run after another state has taken over.
    // shared_from_this needs a shared_ptr owner, which rules out calls from a constructor.
    _player.Invoke(seconds, [self = shared_from_this(), fn = std::move(fn)] { fn(); });
}

float UnsignedAngle(Vec2 a, Vec2 b) {
    float la = a.Length(), lb = b.Length();
    if (la < 1e-15f || lb < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float c = std::clamp(engine::Dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * engine::kRadToDeg;
}

bool IsFlatFlight(Vec2 velocity, float zoneDeg) {
    float a = UnsignedAngle(velocity, {1, 0});
    // A zero velocity measures 0 degrees, so it isn't flat.
    return (a != 0.0f && a <= zoneDeg) || a >= 180.0f - zoneDeg;
}

BlockBehaviour* BlockOf(engine::Collider* collider) {
    return collider ? collider->GetObject().GetInParent<BlockBehaviour>() : nullptr;
}

bool IsDownSlope(const BlockBehaviour& block) {
    switch (block.blockType) {
        case BlockType::defaultObliqueToRightDownBlock:
        case BlockType::defaultObliqueToLefttDownBlock:
        case BlockType::iceObliqueToRightDownBlock:
        case BlockType::iceObliqueToLefttDownBlock:
            return true;
        default:
            return false;
    }
}

}  // namespace game
