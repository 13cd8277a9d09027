/*
 * Moves a crawler along surfaces in straight lines and quarter turns. On a step, PressDown pushes
 * it towards its feet and MoveC asks CanMove about the way ahead: if it is free the crawler
 * advances, if not it either climbs through Stick or reverses. direction is in world axes and
 * changes at once, while the body's angle follows over time in the rotator routine. While rotating
 * is set MoveC does not advance it, and a further turn is not started.
 */
#include "game/enemies/base_crowler.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/sound_player.hpp"

namespace game {

namespace {

// Probes asked every step answer into this kept list; each loop over it asks nothing else.
std::vector<engine::Collider*>& ProbeHits() {
    static std::vector<engine::Collider*> hits;
    return hits;
}

std::vector<engine::RaycastHit>& ProbeRays() {
    static std::vector<engine::RaycastHit> hits;
    return hits;
}

}  // namespace

using engine::Vec2;

// The tilt has to be read before the angle is reset. Leaning left, with up.x at -0.7 for example,
// starts it to the left; with no sideways lean it starts to the right.
void BaseCrowler::PlaceUpright() {
    const Vec2 up = GetTransform().Up();
    if (std::abs(up.x) > 1e-4f) {
        direction.x = up.x > 0 ? 1.0f : -1.0f;
    } else {
        direction.x = 1.0f;
        direction.y = -direction.y;
    }
    GetTransform().SetAngle(0.0f);
    FetchPlayer();
}

void BaseCrowler::PressDown() {
    // Multiplied by the mass, so that the acceleration equals gravity however heavy the body is.
    if (rigidbody) rigidbody->AddForce(GetTransform().TransformDirection({0, -gravity}) * rigidbody->Mass());
}

void BaseCrowler::MoveC() {
    canMove = CanMove(direction);
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    if (canMove) {
        // Magnetised or turning, it keeps its place but also its direction, so it goes on the same
        // way afterwards.
        if (!Magnetised() && !rotating) {
            GetTransform().SetPosition(body->Position() +
                                       direction * speed * SpeedFactor() * engine::Time::kStep);
        }
        return;
    }
    // Climbing needs a surface underfoot; a blocked crawler in the air just turns back.
    if (IsGrounded()) {
        const Vec2 right = GetTransform().Right();
        std::vector<engine::RaycastHit>& hits = ProbeRays();
        engine::Physics::RaycastAll(hits, GetTransform().Position(), direction, 1.0f);
        // All hits within one unit are looked at, since the first may be something it cannot
        // climb. Enemies are passed over even if they carry a block.
        for (const engine::RaycastHit& hit : hits) {
            BlockBehaviour* block = BlockAt(hit.collider);
            if (!block || EnemyOf(hit.collider)) continue;
            if (block->IsPlatform()) {
                if (block->CheckPlatformDir({right.x * direction.x, right.y * direction.y})) return Stick();
            } else if (block->IsBlockHard()) {
                return Stick();
            }
        }
    }
    // Reached when nothing ahead could be climbed.
    direction = -direction;
}

bool BaseCrowler::CanMove(Vec2 dir) const {
    if (!rigidbody) return true;
    // The box is tested where the body will be after this step, plus 0.1 of clearance, so the
    // crawler stops before it overlaps the obstacle.
    const Vec2 centre =
        rigidbody->Position() + dir * 0.1f + dir * speed * SpeedFactor() * engine::Time::kStep;
    std::vector<engine::Collider*>& hits = ProbeHits();
    engine::Physics::OverlapBoxAll(hits, centre, GetBodySize(), 0.0f, {engine::kAllLayers, false});
    for (engine::Collider* hit : hits) {
        BlockBehaviour* block = BlockAt(hit);
        if (!block || IsSelf(hit)) continue;
        if (block->IsPlatform()) {
            // A moving block stops the crawler here, but unless it is also hard it gives MoveC
            // nothing to climb.
            if (!block->CheckPlatformDir(dir)) return false;
        } else if (block->IsBlockHard() || block->blockType == BlockType::movingBlock ||
                   block->blockType == BlockType::movingBlockFast) {
            return false;
        }
    }
    return true;
}

Vec2 BaseCrowler::GetBodySize() const {
    const engine::BoxCollider* box = _bodyCollider.Get();
    const Vec2 size = box ? box->Size() : Vec2{0.8f, 0.6f};
    // The probe box is not rotated, so its sides are swapped for vertical travel. The fallback
    // size gives 0.8 by 0.42 along a floor and 0.42 by 0.8 along a wall; the trimmed height leaves
    // a gap towards the surface it crawls on.
    return direction.x != 0.0f ? Vec2{size.x, 0.7f * size.y} : Vec2{0.7f * size.y, size.x};
}

void BaseCrowler::Stick() {
    // Brought into 0 to 360 first, as fmod keeps the sign of a negative angle.
    float angle = std::fmod(GetTransform().Angle(), 360.0f);
    if (angle < 0) angle += 360.0f;
    // Heading along its own right it turns by +90, otherwise by -90. From angle 0 and moving right
    // the target is 90, and the new direction is (0, 1), up the wall.
    const float target = angle + (engine::Dot(GetTransform().Right(), direction) > 0 ? 90.0f : -90.0f);
    Rotate(target);
    const Vec2 along = Vec2{1, 0}.Rotated(target);
    // Rounding removes the tiny remainder of the rotation. GetBodySize and IsGrounded compare
    // direction.x with exactly zero and would otherwise take a climb for horizontal travel.
    direction = {std::round(along.x), std::round(along.y)};
}

void BaseCrowler::Rotate(float targetDegrees) {
    // A target that arrives during a turn is dropped, not queued.
    if (!rotating) StartRoutine(rotator(targetDegrees, rotatingTime));
}

engine::Routine BaseCrowler::rotator(float targetDegrees, float duration) {
    rotating = true;
    const float start = GetTransform().Angle();
    float remaining = duration;
    while (true) {
        // Linear in time, and duration must be above zero because it divides. With 0.2 of 0.5
        // seconds left the factor is 0.6, so a turn from 0 to 90 stands at 54.
        GetTransform().SetAngle(engine::Lerp(start, targetDegrees, 1.0f - remaining / duration));
        co_await engine::Wait::NextFrame();
        remaining -= engine::World().GetTime().deltaTime;
        if (remaining <= 0.0f) break;
    }
    // The last frame rarely lands exactly on the end, so the angle is set outright.
    GetTransform().SetAngle(targetDegrees);
    rotating = false;
}

void BaseCrowler::SwitchSprite() {
    // Measured against its own right side, so the picture also faces the right way on walls and
    // ceilings.
    if (engine::SpriteRenderer* look = spriteRenderer.Get())
        look->flipX = engine::Dot(direction, GetTransform().Right()) >= 0.0f;
}

void BaseCrowler::Fall() {
    GetTransform().SetAngle(GetTransform().Angle() + 180.0f);
}

bool BaseCrowler::IsGrounded() {
    const engine::Object* probe = bottomPointTr.Get();
    const Vec2 at = probe ? probe->GetTransform().Position() : GetTransform().Position();
    const float s = GetTransform().LossyScale().x;
    // A thin box lying across the direction of travel: at scale 1 it is 0.1 by 0.9 when moving
    // sideways. The answer is also stored, and OnFrame uses it without probing again.
    const Vec2 size = direction.x != 0.0f ? Vec2{0.1f, s - 0.1f} : Vec2{s - 0.1f, 0.1f};
    const uint32_t mask = parameters ? parameters->groundLayerForEnemies : engine::kAllLayers;
    grounded = engine::Physics::OverlapBox(at, size, 0.0f, {mask}) != nullptr;
    return grounded;
}

void BaseCrowler::OnFrame() {
    Enemy::OnFrame();
    if (!grounded) return;
    if (SoundPlayer* sound = _sound.Get()) {
        // Off screen the crawling sound is stopped. In the air this point is not reached and the
        // sound stays as it was.
        if (RendererVisible()) {
            sound->Play();
        } else {
            sound->Stop();
        }
    }
    if (!animator) PlayAnim("Move");
}

void BaseCrowler::TryDie(bool isDashReason) {
    DieLeavingParts(isDashReason, [&] {
        DieParts();
        if (isDashReason && _sound) _sound->Stop();
    });
}

void BaseCrowler::DieParts() {
    const bool flip = spriteRenderer && spriteRenderer->flipX;
    for (const engine::Template& part : deadBodyParts) {
        engine::Object* made = nullptr;
        DiePart(part, GetTransform().Position(), GetTransform().Angle(), made);
        // The parts are mirrored like the living crawler; made stays null if no part was created.
        if (auto* look = made ? made->Get<engine::SpriteRenderer>() : nullptr) look->flipX = flip;
    }
}

}  // namespace game
