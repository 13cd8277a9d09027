/*
 * Moves a flyer in one of two modes, told apart by lastMovePos: while it is zero, OnStep patrols
 * along direction and reverses where CanMove finds an obstacle. A yellow booster and a robot in
 * range store the current position there and hand the movement to a tween. ReachPlayerPos then
 * starts the flight back, whose end clears lastMovePos and so resumes the patrol.
 */
#include "game/enemies/flyer_enemy.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/sound_player.hpp"
#include "game/player/player_controller.hpp"

namespace game {

namespace {

// Probes asked every step answer into this kept list; each loop over it asks nothing else.
std::vector<engine::Collider*>& ProbeHits() {
    // The list is static and shared by all flyers, so its contents last only until the next probe.
    static std::vector<engine::Collider*> hits;
    return hits;
}

}  // namespace

using engine::Vec2;

namespace {
bool Vertical(Vec2 d) {
    return d == Vec2{0, 1} || d == Vec2{0, -1};
}
}  // namespace

void FlyerEnemy::OnCreate() {
    Enemy::OnCreate();
    bodyCollider = GetObject().Get<engine::CircleCollider>();
    // The earlier handler is kept and called first. TurnAt raises this after changing direction,
    // which is how the picture follows a turn at a marker.
    auto previous = onChangeDirection;
    onChangeDirection = [this, previous] {
        if (previous) previous();
        SetSpriteDir(direction);
    };
}

void FlyerEnemy::Initialization() {
    // A heading already set, for instance by SpawnClone, is kept. Otherwise the sign in _direction
    // gives a horizontal one, and 0 there means flying along the object's up axis.
    if (direction == Vec2{}) {
        if (_direction != 0) {
            direction.x = static_cast<float>(_direction);
        } else {
            direction = GetTransform().Up();
        }
    }
    // Has to follow the reading of Up(), which would be lost once the angle is reset.
    GetTransform().SetAngle(0.0f);
    SetSpriteDir(direction);
    StartRoutine(Co_PropellerAnim());
}

engine::Routine FlyerEnemy::Co_PropellerAnim() {
    while (true) {
        if (propeller) propeller->SetSprite(propeller1);
        co_await engine::Wait::Seconds(propDur);
        if (propeller) propeller->SetSprite(propeller2);
        co_await engine::Wait::Seconds(propDur);
    }
}

void FlyerEnemy::SetSpriteDir(Vec2 dir) {
    // A purely vertical direction has no side, so the last flip is kept.
    if (dir.x == 0.0f) return;
    if (engine::SpriteRenderer* look = spriteRenderer.Get()) look->flipX = dir.x < 0;
    if (propeller) propeller->flipX = dir.x < 0;
}

engine::TweenHandle FlyerEnemy::FlyTo(Vec2 target) {
    engine::Rigidbody* body = rigidbody.Get();
    // The duration is fixed when the flight starts: 6 units at speed 2 with one purple booster
    // take 6 / 2.5 = 2.4 seconds. The rigidbody must exist here.
    const float duration = engine::Distance(body->Position(), target) / (speed * SpeedFactor());
    return engine::Tween::To(
        *this, [this] { return GetTransform().Position(); },
        [this](Vec2 p) { GetTransform().SetPosition(p); }, target, duration);
}

void FlyerEnemy::OnStep() {
    if (SoundPlayer* sound = _sound.Get()) {
        if (RendererVisible()) {
            sound->Play();
        } else {
            sound->Stop();
        }
    }
    Enemy::OnStep();
    engine::Rigidbody* body = rigidbody.Get();
    if (!body) return;
    // A non-zero lastMovePos means a swoop or its return is under way, so no new one starts.
    if (boosters.Is(Bonuses::Yellow) && lastMovePos == Vec2{}) {
        if (!player) {
            FetchPlayer();
        } else {
            for (engine::Collider* hit : engine::Physics::OverlapCircleAll(body->Position(), checkRadius)) {
                auto* robot = hit->GetObject().GetInParent<PlayerController>();
                if (!robot || robot->alreadyDead || Magnetised()) continue;
                // Also keeps the patrol code further down from moving the flyer in this same step.
                lastMovePos = body->Position();
                // The position is copied once, so the flyer heads for where the robot was and does
                // not follow it.
                toPlayer = robot->GetTransform().Position();
                moveTween.Kill();
                moveTween =
                    FlyTo(toPlayer).SetEase(engine::Ease::Linear).OnComplete([this] { ReachPlayerPos(); });
                break;
            }
        }
    }
    if (lastMovePos == Vec2{}) {
        if (!CanMove(direction)) {
            // The step that reverses does not move. Vertical flyers are not flipped here because
            // LookAtPlayer sets their side below.
            direction = -direction;
            if (!Vertical(direction)) SetSpriteDir(direction);
        } else if (!Magnetised()) {
            GetTransform().SetPosition(body->Position() +
                                       direction * speed * SpeedFactor() * engine::Time::kStep);
        }
    }
    if (Vertical(direction)) LookAtPlayer();
}

bool FlyerEnemy::CanMove(Vec2 dir) const {
    const engine::CircleCollider* body = bodyCollider.Get();
    if (!body || !rigidbody) return true;
    // Tests the place the next patrol step would reach, so the flyer turns before it enters the
    // obstacle.
    const Vec2 at = rigidbody->Position() + dir * speed * SpeedFactor() * engine::Time::kStep;
    std::vector<engine::Collider*>& hits = ProbeHits();
    engine::Physics::OverlapCircleAll(hits, at, body->Radius(), {engine::kAllLayers, false});
    for (engine::Collider* hit : hits) {
        BlockBehaviour* block = BlockAt(hit);
        if (!block || IsSelf(hit)) continue;
        if (block->IsPlatform()) {
            // A platform stops only movement against its up axis: with up (0, 1), flying down
            // gives -1 and is blocked, while flying up gives 1 and passes.
            if (engine::Dot(block->GetTransform().Up(), direction.Normalized()) < -0.95f) return false;
        } else if (block->IsBlockHard()) {
            return false;
        }
    }
    return true;
}

void FlyerEnemy::LookAtPlayer() {
    if (!player) {
        FetchPlayer();
        return;
    }
    SetSpriteDir((player->Position() - GetTransform().Position()).Normalized());
}

void FlyerEnemy::OnCollisionStay(const engine::Collision& collision) {
    // toPlayer is set only on the way out, so hard blocks cut the attack short but do not
    // interrupt the flight back.
    if (toPlayer == Vec2{}) return;
    if (BlockBehaviour* block = BlockAt(collision.collider); block && block->IsBlockHard()) ReachPlayerPos();
}

void FlyerEnemy::ReachPlayerPos() {
    toPlayer = {};
    // The outward tween may still be running when a collision leads here, and both would then set
    // the position.
    moveTween.Kill();
    moveTween = FlyTo(lastMovePos).SetEase(engine::Ease::Linear).OnComplete([this] { lastMovePos = {}; });
}

void FlyerEnemy::TryDie(bool isDashReason) {
    DieLeavingParts(isDashReason, [&] {
        // Runs before the flyer is destroyed, because the pieces take their places from the body
        // and the rotor.
        DieParts();
        if (isDashReason && _sound) _sound->Stop();
    });
}

void FlyerEnemy::DieParts() {
    StopAllRoutines();
    const Vec2 points[] = {GetTransform().Position(),
                           propeller ? propeller->GetTransform().Position() : GetTransform().Position()};
    const bool flip = spriteRenderer && spriteRenderer->flipX;
    // Part 0 appears at the body and part 1 at the rotor; the limit of 2 matches the points array.
    for (size_t i = 0; i < deadBodyParts.size() && i < 2; ++i) {
        engine::Object* part = nullptr;
        DiePart(deadBodyParts[i], points[i], 0.0f, part);
        if (auto* look = part ? part->Get<engine::SpriteRenderer>() : nullptr) look->flipX = flip;
    }
}

void FlyerEnemy::OnDestroyed() {
    // The swoop's tweens end with the flyer.
    moveTween.Kill();
    // The tween is killed first because its callbacks use this object.
    Enemy::OnDestroyed();
}

}  // namespace game
