/*
 * Moves a ball by hand in fixed steps until it dies, when a rigidbody takes over its fall. In each
 * step Touch first reacts to what the ball already overlaps, then LookAhead checks what its front
 * edge meets, and the ball advances only if both return true. Both may call Die, and both may move
 * the ball themselves: Touch through a teleport, LookAhead by snapping after a bounce.
 * Initialization must supply the course and the shooter's collider, which both checks skip.
 */
#include "game/enemies/shoot_ball.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/broken_block_behaviour.hpp"
#include "game/blocks/fail_platform.hpp"
#include "game/blocks/green_bonus_block.hpp"
#include "game/blocks/invisible_sliding_block.hpp"
#include "game/blocks/touch_switching_block_behaviour.hpp"
#include "game/blocks/tp_effect_controller.hpp"
#include "game/blocks/ultraviolet_block.hpp"
#include "game/enemies/enemy.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

using engine::Vec2;

namespace {

// One list shared by all balls: each query refills it, so its answers hold only until the next
// query.
std::vector<engine::Collider*>& ProbeHits() {
    static std::vector<engine::Collider*> hits;
    return hits;
}
std::vector<engine::RaycastHit>& ProbeRays() {
    static std::vector<engine::RaycastHit> hits;
    return hits;
}
/// The blocks whose solidity comes and goes: a ball stops on them only while they are solid.
bool ShownOrSwitched(BlockBehaviour& block) {
    return dynamic_cast<UltravioletBlock*>(&block) || dynamic_cast<GreenBonusBlock*>(&block) ||
           dynamic_cast<InvisibleSlidingBlock*>(&block) ||
           dynamic_cast<TouchSwitchingBlockBehaviour*>(&block);
}
}  // namespace

void ShootBall::Initialization(int direction, bool canDie, engine::Collider* dad) {
    _dad = dad;
    _canDie = canDie;
    _direction = {static_cast<float>(direction), 0};
}

bool ShootBall::Visible() const {
    const auto* look = GetObject().Get<engine::SpriteRenderer>();
    return look && look->IsVisible();
}

void ShootBall::OnStep() {
    if (_dead) return;
    if (!Touch() || !LookAhead()) return;
    // Only the heading is taken from _direction. Its length is dropped, so AddForce bends the
    // course but leaves the speed at _speed.
    GetTransform().Translate(_direction.Normalized() * _speed * engine::Time::kStep);
}

bool ShootBall::Touch() {
    engine::CircleCollider* own = _collider.Get();
    if (!own) return true;
    // Mostly the ball alone: asked into a kept list, copied only when it touches something, as
    // the blocks it touches may ask queries of their own.
    engine::Physics::OverlapCircleAll(ProbeHits(), GetTransform().Position(), own->Radius(), {_mask});
    // The mask includes the ball's own layer, so a single hit is the ball itself and there is
    // nothing to react to.
    if (ProbeHits().size() < 2) return true;
    const std::vector<engine::Collider*> found = ProbeHits();
    for (engine::Collider* other : found) {
        if (other == own || other == _dad.Get()) continue;
        BlockBehaviour* block = BlockAt(other);
        if (!block) {
            if (other->GetObject().tag == "Player") continue;
            Die();
            return false;
        }
        switch (block->blockType) {
            case BlockType::failPlatform:
                // 0.9 allows about 25 degrees off straight down. A course of (0.3, -1) gives about
                // 0.96 and presses the platform; a level one gives 0 and only makes contact.
                if (engine::Dot(_direction.Normalized(), {0, -1}) > 0.9f) {
                    if (auto* platform = dynamic_cast<FailPlatform*>(block)) platform->GoDown(10.0f);
                    Die();
                    return false;
                }
                block->Contact();
                break;
            case BlockType::glassBlock:
            case BlockType::purpleGlass:
            case BlockType::greenGlass:
                block->Contact();
                Die();
                break;
            case BlockType::breakingStage1Block:
                if (auto* breaking = dynamic_cast<BrokenBlockBehaviour*>(block)) breaking->ToNextStage();
                Die();
                return false;
            case BlockType::teleport: {
                if (_isIgnoringTeleports) {
                    block->Contact();
                    break;
                }
                // A marker for "no exit": if Contact leaves p unchanged, the ball flies on without
                // being moved.
                Vector3 p{-1, -1, -1};
                block->Contact(p);
                if (p == Vector3{-1, -1, -1}) break;
                if (Visible()) {
                    AudioManager::PlaySoundLowPriority(_teleport);
                    const Vec2 entry = block->GetTransform().Position();
                    TPEffectController::Get({entry.x, entry.y, 0}, true);
                }
                TPEffectController::Get(p, false);
                // Started before the move, so that the exit teleport, which the ball now overlaps,
                // does not send it straight back.
                StartRoutine(Co_IgnoreTeleport());
                GetTransform().SetPosition({p.x, p.y});
                break;
            }
            case BlockType::hotBlock:
                break;
            case BlockType::violetInvisible:
            case BlockType::greenBonusInvisible:
            case BlockType::greenBonusInvisibleInversed:
            case BlockType::invisibleSliding:
            case BlockType::touchGrey:
            case BlockType::touchGreyInv:
                if (ShownOrSwitched(*block) && block->canExplode) {
                    block->Contact();
                    Die();
                }
                break;
            default:
                block->Contact();
                break;
        }
    }
    return true;
}

bool ShootBall::LookAhead() {
    engine::CircleCollider* own = _collider.Get();
    if (!own) return true;
    const Vec2 heading = _direction.Normalized();
    std::vector<engine::RaycastHit>& hits = ProbeRays();
    // The ray reaches one radius, from the centre to the front edge, so a block counts only when
    // the ball is about to touch it.
    engine::Physics::RaycastAll(hits, GetTransform().Position(), heading, own->Radius(), {_mask});
    for (const engine::RaycastHit& hit : hits) {
        if (hit.collider == own || hit.collider == _dad.Get()) continue;
        BlockBehaviour* block = BlockAt(hit.collider);
        if (!block) continue;
        if (block->blockType == BlockType::redSpiker || block->blockType == BlockType::blackSpiker) {
            Die();
            return false;
        }
        if (!block->IsBlockHard()) continue;
        // Head-on: the normal meets the course straight; a hair of tolerance for the solver.
        if (engine::Dot(hit.normal, heading) < -0.999f) {
            if (block->IsPlatform() && block->CheckPlatformDir(_direction)) continue;
            Die();
            return false;
        }
        AudioManager::PlaySoundLowPriority(collisionSound);
        // Mirrors the course about the surface. A course of (1, 0) on normal (-0.707, 0.707) has a
        // dot of -0.707, so about (1, -1) is subtracted and the ball leaves along (0, 1).
        _direction = _direction - hit.normal * (2.0f * engine::Dot(_direction, hit.normal));
        const Vec2 at = GetTransform().Position();
        // Rounds to the nearest half: x 3.3 becomes 6.6, then 7, then 3.5. This keeps small errors
        // from adding up over many bounces.
        GetTransform().SetPosition({std::nearbyint(2.0f * at.x) / 2.0f, std::nearbyint(2.0f * at.y) / 2.0f});
    }
    return true;
}

engine::Routine ShootBall::Co_IgnoreTeleport() {
    _isIgnoringTeleports = true;
    // At the default speed of 4 the ball covers about 0.8 in this time.
    co_await engine::Wait::Seconds(0.2f);
    _isIgnoringTeleports = false;
}

void ShootBall::Die() {
    // The _dead test makes a second call harmless, such as when several overlapping blocks each
    // ask for the death in one step.
    if (_dead || !_canDie) return;
    if (Visible()) AudioManager::PlaySoundLowPriority(_hit);
    // From here OnStep does nothing, so only the rigidbody moves the ball.
    _dead = true;
    engine::World().Destroy(GetObject(), 10.0f);
    engine::Rigidbody* body = GetObject().Get<engine::Rigidbody>();
    if (!body) body = &GetObject().Add<engine::Rigidbody>();
    body->SetGravityScale(1.0f);
    // Throws the ball up and back against its course; with the collider disabled below, it falls
    // through everything.
    body->AddImpulse({-_direction.x, 5.0f});
    if (_particles) engine::World().Instantiate(_particles, GetTransform().Position());
    if (engine::CircleCollider* own = _collider.Get()) own->SetEnabled(false);
}

}  // namespace game
