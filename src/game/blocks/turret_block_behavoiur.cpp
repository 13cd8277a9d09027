/*
 * Casts a ray in each of four directions every frame, fits the aiming line and beam to what it
 * meets, and starts a firing routine where the robot is seen. Directions ties each direction to
 * its own line, beam and routine id, so the shared code serves all four. A nonzero id means that
 * direction is already firing.
 */
#include "game/blocks/turret_block_behavoiur.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace game {

using engine::Vec2;

// Hands out pointers to the members, so OnFrame can store a routine id and CastLaser can clear it
// later.
std::array<TurretBlockBehavoiur::Direction, 4> TurretBlockBehavoiur::Directions() {
    return {{{{0, 1}, &lineUp, &laserUp, &upCo},
             {{0, -1}, &lineDown, &laserDown, &downCo},
             {{1, 0}, &lineRight, &laserRight, &rightCo},
             {{-1, 0}, &lineLeft, &laserLeft, &leftCo}}};
}

bool TurretBlockBehavoiur::InView() const {
    return spriteRenderer.Get() && spriteRenderer->IsVisible();
}

void TurretBlockBehavoiur::LaserScale(Vec2 d, engine::Object* beam, float length, Vec2 from) {
    if (!beam) return;
    engine::Transform& t = beam->GetTransform();
    // The beam is placed by its centre, half its length away from the turret. From (2, 3) upwards
    // with length 4, the centre is (2, 5) and the y scale 4.
    t.SetPosition(d.y != 0.0f ? Vec2{from.x, from.y + d.y * length * 0.5f}
                              : Vec2{from.x + d.x * length * 0.5f, from.y});
    t.SetLocalScale({1.0f, length});
}

void TurretBlockBehavoiur::InitLaser(engine::LineRenderer* line, Vec2 d, engine::Object* beam) {
    const Vec2 p = GetTransform().Position();
    if (line) line->SetPoints({p, p + d * distance});
    LaserScale(d, beam, distance, p);
}

void TurretBlockBehavoiur::Start() {
    for (const Direction& dir : Directions()) InitLaser(dir.line->Get(), dir.d, dir.beam->Get());
}

// Out of view, a turret looks along its lines only while the robot stands across one of them.
bool TurretBlockBehavoiur::RobotMaySee() const {
    if (InView()) return true;
    engine::Transform* robot = PlaymodeManager::GetPlayer();
    if (!robot) return false;
    const Vec2 d = robot->Position() - GetTransform().Position();
    // The horizontal band is shifted down by half a unit: with the turret at y 0, a robot between
    // -2 and 1 counts, however far to the side.
    return std::abs(d.x) < 1.5f || std::abs(d.y + 0.5f) < 1.5f;
}

void TurretBlockBehavoiur::OnFrame() {
    if (!RobotMaySee()) return;
    for (const Direction& dir : Directions()) {
        // The cast comes first in the condition, so line and beam keep following the scene even
        // while a shot is running.
        if (CastRay(dir.d, distance, dir.line->Get(), dir.beam->Get()) && *dir.routine == 0) {
            *dir.routine = StartRoutine(CastLaser(*dir.beam, dir.routine));
        }
    }
}

// Tells whether the block is the platform kind that a ray in this direction ignores: going up,
// platformTopBlock is skipped, but going down it is not.
bool TurretBlockBehavoiur::HavePlatform(Vec2 d, const BlockBehaviour& block) {
    const BlockType open = d.y > 0   ? BlockType::platformTopBlock
                           : d.y < 0 ? BlockType::platformBottomBlock
                           : d.x > 0 ? BlockType::platformRightBlock
                                     : BlockType::platformLeftBlock;
    return block.blockType == open;
}

bool TurretBlockBehavoiur::CastRay(Vec2 d, float length, engine::LineRenderer* line, engine::Object* beam) {
    const Vec2 p = GetTransform().Position();
    // Starts half a unit out from the centre, at the edge of a block one unit wide.
    const Vec2 start = p + d * 0.5f;
    std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(start, d, length);
    // Hits past the first kHits are dropped, so a robot behind that many colliders goes unseen.
    if (hits.size() > kHits) hits.resize(kHits);
    bool seen = false;
    int met = 0;
    // Relies on hits coming nearest first: the loop returns at the first block that stops a laser,
    // so a robot behind it is never reached.
    for (const engine::RaycastHit& hit : hits) {
        engine::Object& object = hit.collider->GetObject();
        BlockBehaviour* block = object.GetInParent<BlockBehaviour>();
        if (!block) {
            if (object.GetInParent<PlayerController>()) seen = true;
            continue;
        }
        if (block == this || HavePlatform(d, *block)) continue;
        ++met;
        if (block->IsBlockHardLaser()) {
            if (line) line->SetPoints({start, hit.point});
            // Measured from the centre, not from start, and made 0.1 longer to reach into the
            // block: a hit 3 units away gives 3.1.
            LaserScale(d, beam, (hit.point - p).Length() + 0.1f, p);
            return seen;
        }
    }
    if (met > 0) return seen;
    // No other block was met, so both run their full length, even when the robot stands in the
    // way.
    if (line) line->SetPoints({p, p + d * length});
    LaserScale(d, beam, length, p);
    return seen;
}

// Sounds play only in view, but the shot runs regardless. The id is cleared last, so by default a
// direction can fire again after 0.6 + 0.8 = 1.4 seconds.
engine::Routine TurretBlockBehavoiur::CastLaser(engine::Handle<engine::Object> beam,
                                                engine::RoutineId* handle) {
    if (InView()) AudioManager::PlaySound(_laserPass);
    co_await engine::Wait::Seconds(laserDelay);
    if (InView()) AudioManager::PlaySound(_laserWork);
    // The beam is looked up again after each wait, since it may be destroyed meanwhile.
    if (engine::Object* b = beam.Get()) b->SetActive(true);
    co_await engine::Wait::Seconds(laserDuration);
    if (engine::Object* b = beam.Get()) b->SetActive(false);
    *handle = 0;
}

}  // namespace game
