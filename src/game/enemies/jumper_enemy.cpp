/*
 * Fits a body capsule and a head circle to the picture, then runs a landing cycle guarded by
 * waiting_. A grounded collision or a Switch calls StartLanding, which starts the WaitForLanding
 * routine. That routine calls Jump and clears waiting_, so the next landing can begin.
 */
#include "game/enemies/jumper_enemy.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

using engine::Vec2;

void JumperEnemy::OnCreate() {
    Enemy::OnCreate();
    bodyCollider = GetObject().Get<engine::CapsuleCollider>();
}

void JumperEnemy::Initialization() {
    HandleHead();
    // The earlier callback is captured and run first, so the fit is added without dropping it.
    auto previous = onNewFrame;
    onNewFrame = [this, previous] {
        if (previous) previous();
        HandleHead();
    };
}

void JumperEnemy::HandleHead() {
    const engine::SpriteRenderer* look = sr.Get();
    if (!look) return;
    // The picture's local bounds: its drawn size about the pivot.
    const Vec2 e = look->size * 0.5f;
    const Vec2 c{(0.5f - look->pivot.x) * look->size.x, (0.5f - look->pivot.y) * look->size.y};
    if (engine::CapsuleCollider* body = bodyCollider.Get()) body->SetSize({2 * e.x - 0.1f, 2 * e.y});
    // For size {1, 2}, pivot {0.5, 0} and radius 0.4 the offset is 1 + 1 - 0.4 = 1.6, so circle
    // and picture share their top at 2.
    if (engine::CircleCollider* head = headCollider.Get()) head->SetOffset({0, c.y + e.y - head->Radius()});
}

void JumperEnemy::OnCollisionEnter(const engine::Collision& collision) {
    Enemy::OnCollisionEnter(collision);
    if (!Dead() && IsGrounded() && !waiting_) StartLanding();
}

void JumperEnemy::StartLanding() {
    PlayAnim("Land");
    // Set before the routine starts, because a routine that ends inside StartRoutine clears it;
    // set afterwards, it would stay true and block later landings.
    waiting_ = true;
    const engine::RoutineId id = StartRoutine(WaitForLanding());
    // A landing animation that is over at once jumps before the routine returns.
    watingCo = waiting_ ? id : 0;
}

engine::Routine JumperEnemy::WaitForLanding() {
    while (animator) co_await engine::Wait::NextFrame();
    PlayAnim("Jump");
    if (RendererVisible()) AudioManager::PlaySound(_spring);
    Jump();
    watingCo = 0;
    waiting_ = false;
}

void JumperEnemy::Switch() {
    if (!waiting_) StartLanding();
    Enemy::Switch();
}

void JumperEnemy::OnFrame() {
    Enemy::OnFrame();
    if (!player) {
        FetchPlayer();
        return;
    }
    engine::SpriteRenderer* look = spriteRenderer.Get();
    if (!look) return;
    if (jumpDir.x != 0.0f) {
        look->flipX = jumpDir.x < 0.0f;
    } else {
        look->flipX = !(player->Position().x > GetTransform().Position().x);
    }
}

void JumperEnemy::TryDie(bool isDashReason) {
    DieLeavingParts(isDashReason, [&] { TryInstanceDeadBodyParts(); });
}

void JumperEnemy::TryInstanceDeadBodyParts() {
    Vec2 at = GetTransform().Position() + Vec2{0, 0.25f};
    for (const engine::Template& part : deadBodyParts) {
        engine::Object* made = nullptr;
        DiePart(part, at, 0.0f, made);
        // A jumper at y 2 leaves parts at 2.25, 2, 1.75 and so on down.
        at.y -= 0.25f;
    }
}

}  // namespace game
