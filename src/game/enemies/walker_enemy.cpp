/*
 * Walks left or right, turning when the way is blocked or progress stalls, while a looping tween
 * works the jaws. OnFrame chooses between chasing the robot, under a yellow booster, and
 * patrolling, where CanMove probes the way and StuckLogic watches the distance covered. Turns go
 * through SwitchDirection, which keeps _direction and the mirrored jaws in step.
 */
#include "game/enemies/walker_enemy.hpp"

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

}  // namespace

using engine::Vec2;

void WalkerEnemy::OnCreate() {
    Enemy::OnCreate();
    bodyCollider = GetObject().Get<engine::CircleCollider>();
    onChangeDirection = [this] { OnChangeDirection(); };
}

void WalkerEnemy::Initialization() {
    // The starting tilt encodes the facing, so it is read before the angle is reset.
    const float x = GetTransform().Up().x;
    _direction = std::abs(x) > 1e-4f ? (x > 0 ? 1 : -1) : -1;
    GetTransform().SetAngle(0.0f);
    // The jaws are laid out for facing left, so only a right-facing walker mirrors them.
    if (_direction == 1) OnChangeDirection();
    SetAnim();
}

void WalkerEnemy::OnChangeDirection() {
    for (auto& jaw : {upperJaw, lowerJaw}) {
        engine::SpriteRenderer* renderer = jaw.Get();
        if (!renderer) continue;
        engine::Transform& t = renderer->GetTransform();
        t.SetLocalPosition({-t.LocalPosition().x, t.LocalPosition().y});
        renderer->flipX = !renderer->flipX;
    }
}

void WalkerEnemy::SwitchDirection() {
    _direction = -_direction;
    OnChangeDirection();
}

void WalkerEnemy::SetAnim() {
    engine::SpriteRenderer* upper = upperJaw.Get();
    engine::SpriteRenderer* lower = lowerJaw.Get();
    if (!upper || !lower) return;
    engine::Transform& u = upper->GetTransform();
    engine::Transform& l = lower->GetTransform();
    // These heights are the closed pose. Calling this in mid-bite would take the open pose for it
    // and shift the jaws.
    const float uy = u.LocalPosition().y;
    const float ly = l.LocalPosition().y;
    sq = engine::Tween::Sequence(*this);
    // Append adds a stage and Join runs beside it: both jaws part by 0.2 together, then both
    // return.
    sq.Append(engine::Tween::LocalMoveY(u, uy + 0.2f, rotationDuration))
        .Join(engine::Tween::LocalMoveY(l, ly - 0.2f, rotationDuration))
        .Append(engine::Tween::LocalMoveY(u, uy, rotationDuration))
        .Join(engine::Tween::LocalMoveY(l, ly, rotationDuration))
        .SetLoops(-1);
}

void WalkerEnemy::OnFrame() {
    Enemy::OnFrame();
    if (SoundPlayer* sound = _sound.Get()) {
        if (upperJaw && upperJaw->IsVisible()) {
            sound->Play();
        } else {
            sound->Stop();
        }
    }
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    const float dt = engine::World().GetTime().deltaTime;
    const float step = speed * SpeedFactor() * dt;
    const Vec2 at = body->Position();
    if (boosters.Is(Bonuses::Yellow)) {
        if (!player) {
            // The robot is only fetched here; this frame goes on as a patrol.
            FetchPlayer();
        } else if (std::abs(player->Position().y - at.y) <= deltaY) {
            const bool right = player->Position().x > at.x;
            if ((right && _direction != 1) || (!right && _direction != -1)) SwitchDirection();
            if (!Magnetised())
                GetTransform().SetPosition(at + Vec2{static_cast<float>(_direction), 0} * step);
            prevRBUpdatePos = GetTransform().Position();
            // The chase ends here, before CanMove, so walls and ledges do not turn the walker.
            return;
        }
    }
    if (CanMove(_direction)) {
        StuckLogic();
        if (!Magnetised()) GetTransform().Translate(Vec2{static_cast<float>(_direction), 0} * step);
    } else if (at == prevRBUpdatePos || body->Velocity().y == 0.0f) {
        // Reached when it is blocked and either has not moved since the last frame or has no
        // vertical speed; a walker falling past a wall keeps its direction.
        SwitchDirection();
    }
    prevRBUpdatePos = GetTransform().Position();
}

bool WalkerEnemy::CanMove(int dir) const {
    const engine::CircleCollider* body = bodyCollider.Get();
    if (!body || !rigidbody) return true;
    const float radius = body->Radius() * GetTransform().LossyScale().x;
    const Vec2 ahead{static_cast<float>(dir), 0};
    const Vec2 at = rigidbody->Position();
    const float step = speed * SpeedFactor() * engine::Time::kStep;
    std::vector<engine::Collider*>& hits = ProbeHits();
    // The circle is shrunk by 0.2 and pushed forward by 0.2. With radius 0.5 it spans 0.3 around a
    // centre 0.2 ahead, so its front still reaches 0.5 plus the step, while the floor and ceiling
    // stay out of it.
    engine::Physics::OverlapCircleAll(hits, at + ahead * 0.2f + ahead * step, radius - 0.2f,
                                      {engine::kAllLayers, false});
    for (engine::Collider* hit : hits) {
        BlockBehaviour* block = BlockAt(hit);
        if (!block || IsSelf(hit)) continue;
        if (block->IsPlatform()) {
            if (!block->CheckPlatformDir(ahead)) return false;
        } else if (block->IsBlockHard() || block->blockType == BlockType::movingBlock ||
                   block->blockType == BlockType::movingBlockFast) {
            return false;
        }
    }
    if (!boosters.Is(Bonuses::Green)) return true;
    // Looks one unit ahead and one down for a hard block to stand on. Finding none returns false,
    // so the walker turns at a ledge. This query overwrites the first one's hits, which are no
    // longer needed.
    engine::Physics::OverlapCircleAll(hits, at + ahead + Vec2{0, -1}, radius, {engine::kAllLayers, false});
    for (engine::Collider* hit : hits) {
        BlockBehaviour* block = BlockAt(hit);
        if (block && !IsSelf(hit) && block->IsBlockHard()) return true;
    }
    return false;
}

void WalkerEnemy::StuckLogic() {
    // Needs a rigidbody; OnFrame has already returned if there is none.
    const Vec2 at = rigidbody->Position();
    const float dt = engine::World().GetTime().deltaTime;
    FrameMove = engine::Distance(prevPos, at);
    // Scaled by the frame time, so the test is for a minimum speed. prevPos moves only on success,
    // so slow progress adds up from the last mark.
    if (FrameMove >= maxStuckDist * dt) {
        prevPos = at;
        return;
    }
    stuckTime += dt;
    if (isStuck) {
        SwitchDirection();
        isStuck = false;
        stuckTime = 0.0f;
    } else if (stuckTime > maxStuckTime) {
        // Only marks the walker; the turn comes on the next slow frame.
        isStuck = true;
    }
}

void WalkerEnemy::Switch() {
    if (switchEntity && !switchEntity->upperJaw.empty()) {
        if (upperJaw) upperJaw->SetSprite(switchEntity->upperJaw);
        if (lowerJaw) lowerJaw->SetSprite(switchEntity->lowerJaw);
    }
    Enemy::Switch();
}

void WalkerEnemy::TryDie(bool isDashReason) {
    DieLeavingParts(isDashReason, [&] {
        DieParts();
        if (isDashReason && _sound) _sound->Stop();
    });
}

void WalkerEnemy::DieParts() {
    const engine::SpriteRenderer* jaws[] = {upperJaw.Get(), lowerJaw.Get()};
    // Part 0 takes the upper jaw's place and part 1 the lower's; further parts are not used.
    for (size_t i = 0; i < deadBodyParts.size() && i < 2; ++i) {
        const Vec2 at = jaws[i] ? jaws[i]->GetTransform().Position() : GetTransform().Position();
        engine::Object* part = nullptr;
        DiePart(deadBodyParts[i], at, 0.0f, part);
        if (auto* look = part ? part->Get<engine::SpriteRenderer>() : nullptr) look->flipX = _direction == -1;
    }
}

void WalkerEnemy::OnDestroyed() {
    // The jaw tween loops without end, so it is stopped before the base class cleans up.
    sq.Kill();
    Enemy::OnDestroyed();
}

}  // namespace game
