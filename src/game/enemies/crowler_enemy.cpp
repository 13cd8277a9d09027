/*
 * Drives the crawler each physics step: normally a force holds it to its surface, while a yellow
 * booster sets the holding speed directly. With yellow active it also drops off its surface when
 * the player is on the side of its back. Both ways end in MoveC, which handles the travel along
 * the surface.
 */
#include "game/enemies/crowler_enemy.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/player/player_controller.hpp"

namespace game {

namespace {

// Probes asked every step answer into this kept list; each loop over it asks nothing else.
std::vector<engine::Collider*>& ProbeHits() {
    static std::vector<engine::Collider*> hits;
    return hits;
}

}  // namespace

using engine::Vec2;

void CrowlerEnemy::Initialization() {
    PlaceUpright();
    // Must follow PlaceUpright, which fetches the player and resets the angle. A player higher up
    // makes it start upside down.
    if (player && player->Position().y > GetTransform().Position().y) Fall();
}

void CrowlerEnemy::OnStep() {
    Enemy::OnStep();
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    if (boosters.Is(Bonuses::Yellow)) {
        SwitchSprite();
        const Vec2 up = GetTransform().Up();
        Vec2 v = body->Velocity();
        // Only the speed across the surface is overwritten, towards its feet; the part along the
        // direction of travel is kept.
        if (direction.y == 0.0f) {
            v.y = up.y >= 0 ? -gravity : gravity;
        } else {
            v.x = up.x >= 0 ? -gravity : gravity;
        }
        body->SetVelocity(v);
        TryFail();
    } else if (!rotating) {
        SwitchSprite();
        PressDown();
    }
    MoveC();
}

void CrowlerEnemy::TryFail() {
    if (!IsGrounded()) return;
    const Vec2 up = GetTransform().Up();
    const Vec2 at = GetTransform().Position();
    Vec2 centre;
    // The box sits boxOffset away on the side of its back. In the middle of a turn neither axis
    // fits and nothing is tested.
    if (std::abs(up.x) < 1e-3f) {
        centre = {at.x, up.y >= 0 ? at.y + boxOffset : at.y - boxOffset};
    } else if (std::abs(up.y) < 1e-3f) {
        centre = {up.x >= 0 ? at.x + boxOffset : at.x - boxOffset, at.y};
    } else {
        return;
    }
    std::vector<engine::Collider*>& hits = ProbeHits();
    engine::Physics::OverlapBoxAll(hits, centre, boxSize, 0.0f);
    for (engine::Collider* hit : hits) {
        // Leaves at the first hit, since a second half turn would undo the first.
        if (hit->GetObject().GetInParent<PlayerController>()) return Fall();
    }
}

}  // namespace game
