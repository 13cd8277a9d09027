#include "game/blocks/magnet_block_behaviour.hpp"

#include "engine/physics/physics.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/magnet_pull.hpp"
#include "game/foundation/audio/audio_manager.hpp"

namespace game {

void MagnetBlockBehaviour::Start() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) _unactiveSprite = sprite->sprite;
}

void MagnetBlockBehaviour::OnPointerDown(const engine::PointerEvent& /*event*/) {
    Toggle();
}

void MagnetBlockBehaviour::Toggle() {
    if (spriteRenderer.Get() && spriteRenderer->IsVisible()) AudioManager::PlaySound(_sound);
    _isActiveState = !_isActiveState;
    engine::SpriteRenderer* sprite = spriteRenderer.Get();
    engine::SpriteRenderer* range = _radiusVizualizer.Get();
    if (!_isActiveState) StopAllRoutines();
    if (sprite) sprite->SetSprite(_isActiveState ? _activeSprite : _unactiveSprite);
    if (range) range->SetSprite(_isActiveState ? _activeRadius : _unactiveRaius);
    if (_isActiveState) StartRoutine(Pulses());
}

engine::Routine MagnetBlockBehaviour::Pulses() {
    for (;;) {
        engine::Vec2 at = GetTransform().Position();
        ClickEffectPool::SetEffect(at.x, at.y, 0.0f, _effect);
        co_await engine::Wait::Seconds(1.0f / _effectFrequency);
    }
}

void MagnetBlockBehaviour::OnStep() {
    if (!_isActiveState) return;
    const engine::Vec2 centre = GetTransform().Position();
    for (engine::Collider* c : engine::Physics::OverlapCircleAll(centre, _radius)) {
        engine::Rigidbody* body = PulledBody(*c);
        if (!body) continue;
        float d = 0.0f;
        const engine::Vec2 n = Towards(body->Position(), centre, d);
        if (d < 1e-5f) continue;  // right on the centre: no direction to pull in
        body->AddForce(n * (engine::Time::kStep * _magnetForce / d));
    }
}

}  // namespace game
