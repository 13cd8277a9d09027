/*
 * Turns the velocity of a contact into a slide of one cell. Contact picks the axis, TryMove probes
 * the cell ahead, and the move routine carries the box there over several frames, holding the
 * moving flag until it has finished.
 */
#include "game/blocks/sokoban.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void Sokoban::Contact(engine::Vec2 velocity) {
    if (moving) return;
    const float speed = velocity.Length();
    engine::log::Info("({}, {}) {} {}", velocity.x, velocity.y, speed, speed < minForce);
    // With a positive minForce this also keeps a zero speed out of the division below.
    if (speed < minForce) return;
    if (spriteRenderer.Get() && spriteRenderer->IsVisible()) AudioManager::PlaySound(_spring);
    const engine::Vec2 n = velocity / speed;
    // The larger component decides and a tie goes to the horizontal: (3, -4) gives the step (0,
    // -1).
    const engine::Vec2 step = std::abs(n.x) >= std::abs(n.y) ? engine::Vec2{n.x < 0 ? -1.0f : 1.0f, 0.0f}
                                                             : engine::Vec2{0.0f, n.y < 0 ? -1.0f : 1.0f};
    if (TryMove(step)) StartRoutine(move(step, velForMaxForce));
}

bool Sokoban::TryMove(engine::Vec2 dir) const {
    const engine::Vec2 probe = GetTransform().Position() + dir;
    // The probe is half a cell wide, reaching 0.25 from the centre of the target cell, so it does
    // not touch blocks in the cells next to it.
    for (engine::Collider* c : engine::Physics::OverlapBoxAll(probe, {0.5f, 0.5f}, 0.0f)) {
        if (&c->GetObject() == &GetObject()) continue;
        BlockBehaviour* block = c->GetObject().GetInParent<BlockBehaviour>();
        if (block && block->IsBlockHard()) return false;
    }
    return true;
}

void Sokoban::ShowSprite(size_t index) {
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    if (sprite && index < directions.size()) sprite->SetSprite(directions[index]);
}

engine::Routine Sokoban::move(engine::Vec2 dir, float time) {
    moving = true;
    const engine::Vec2 end = GetTransform().Position() + dir;
    for (size_t i = 0; i < vdirections.size(); ++i) {
        if ((vdirections[i] - dir).Length() < 1e-5f) ShowSprite(i);
    }
    const engine::Vec2 speed = dir / time;
    while (time > 0.0f) {
        co_await engine::Wait::Frames(1);
        const float dt = engine::World().GetTime().deltaTime;
        time -= dt;
        GetTransform().Translate(speed * dt);
    }
    // The last frame usually runs past the end of the slide: with 0.1 second frames a 0.25 second
    // slide takes three and covers 1.2 cells. Setting the end position removes that excess, so
    // errors do not add up over pushes.
    GetTransform().SetPosition(end);
    GetTransform().SetZ(0.0f);
    ShowSprite(0);
    moving = false;
}

}  // namespace game
