/*
 * Turns a launched body to face its flight and settles what each trigger contact means: pass
 * through, or touch the block and break. Initialization needs the body that OnCreate fetched, and
 * the spike must already be turned to its firing angle.
 */
#include "game/enemies/spike.hpp"

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/enemies/enemy.hpp"
#include "game/enemies/spiker_enemy.hpp"

namespace game {

namespace {
bool IsButton(BlockType type) {
    const int v = static_cast<int>(type);
    return v == 48 || v == 51 || v == 52 || v == 55 || v == 56 || v == 57 || v == 88;
}
}  // namespace

void Spike::OnCreate() {
    _rb = GetObject().Get<engine::Rigidbody>();
}

void Spike::Initialization(engine::Collider* dad, engine::Collider* trigger, bool canDie) {
    _dad = dad;
    parentTrigger = trigger;
    _canDie = canDie;
    if (engine::Rigidbody* body = _rb.Get()) body->AddImpulse(GetTransform().Up() * _speed);
}

void Spike::OnStep() {
    engine::Rigidbody* body = _rb.Get();
    if (!body) return;
    const engine::Vec2 v = body->Velocity();
    // Standing still gives no heading, and atan2(0, 0) would turn the spike to -90.
    if (v == engine::Vec2{}) return;
    // The point lies along the up axis, hence the -90: velocity (0, 6) gives angle 0, and (6, 0)
    // gives -90.
    GetTransform().SetAngle(std::atan2(v.y, v.x) * engine::kRadToDeg - 90.0f);
}

void Spike::OnTriggerEnter(engine::Collider& other) {
    if (&other == parentTrigger.Get() || &other == _dad.Get()) return;
    if (other.IsTrigger() && other.GetObject().GetInParent<SpikerEnemy>()) return;
    BlockBehaviour* block = BlockAt(&other);
    // Contact comes before the break, so the block reacts even to a spike that dies on it.
    if (block) block->Contact();
    if (other.GetObject().tag == "Player" || (block && IsButton(block->blockType))) return;
    Die(false);
}

void Spike::OnTriggerExit(engine::Collider& other) {
    if (BlockBehaviour* block = BlockAt(&other)) block->Contact();
}

void Spike::Die(bool isDashReason) {
    if (isDashReason && !_canDie) return;
    engine::World().Destroy(GetObject());
}

}  // namespace game
