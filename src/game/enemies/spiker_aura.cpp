/*
 * Keeps a map of the objects inside the ring and turns its changes into calls on the spiker. A
 * second entry asks for rage, a tracked object that moves while the spiker is ready sets off the
 * shot, and the last one leaving reports quiet.
 */
#include "game/enemies/spiker_aura.hpp"

#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/shoot_ball.hpp"
#include "game/enemies/spike.hpp"
#include "game/enemies/spiker_enemy.hpp"

namespace game {

namespace {
uint64_t IdOf(const engine::Object& object) {
    // Generation 2 and index 5 give 0x200000005, so a reused index with a new generation gets a
    // different key.
    const engine::HandleTable::Id id = object.HandleId();
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}
}  // namespace

bool SpikerAura::Counts(const engine::Collider& other) const {
    const engine::Object& object = other.GetObject();
    if (&object == &GetObject()) return false;
    if (other.IsTrigger() && object.GetInParent<SpikerEnemy>()) return false;
    return object.tag == "Player" || object.GetInParent<Enemy>() || object.Get<Spike>() ||
           object.Get<ShootBall>();
}

void SpikerAura::OnTriggerEnter(engine::Collider& other) {
    SpikerEnemy* owner = spiker.Get();
    if (!owner || !Counts(other)) return;
    // An object already in the map is not added again, so its second collider cannot provoke rage.
    const bool added = _irritants.emplace(IdOf(other.GetObject()), other.GetTransform().Position()).second;
    if (added && _irritants.size() > 1) owner->TryRage();
}

void SpikerAura::OnTriggerStay(engine::Collider& other) {
    SpikerEnemy* owner = spiker.Get();
    if (!owner) return;
    auto found = _irritants.find(IdOf(other.GetObject()));
    if (found == _irritants.end()) return;
    const engine::Vec2 now = other.GetTransform().Position();
    if (owner->_isReadyToShoot) {
        // Squared length, so the threshold is a move of 0.00001.
        if ((now - found->second).SqrLength() >= 1e-10f) {
            owner->StartReload();
            _irritants.clear();
        }
    } else {
        // Kept fresh until the spiker is ready, so only movement after that counts.
        found->second = now;
    }
}

void SpikerAura::OnTriggerExit(engine::Collider& other) {
    SpikerEnemy* owner = spiker.Get();
    if (_irritants.erase(IdOf(other.GetObject())) > 0 && _irritants.empty() && owner) owner->NoEnemies();
}

}  // namespace game
