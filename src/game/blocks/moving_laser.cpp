/*
 * Moves an emitter by adding _direction times _speed to its position each frame. Change(direction)
 * sets both, lights the beam and enables the frame updates; Change(stop) only puts the beam out
 * and leaves OnFrame to slow the emitter down. Switch keeps _isStopping, the sprite and the beam
 * in step.
 */
#include "game/blocks/moving_laser.hpp"

#include <cmath>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/level_builder.hpp"

namespace game {

void MovingLaser::OnCreate() {
    BlockBehaviour::OnCreate();
    // Recorded before any Switch(false), which draws this sprite.
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) _inactiveSprite = sprite->sprite;
}

void MovingLaser::Initialization() {
    Switch(false);
}

void MovingLaser::Switch(bool value) {
    _isStopping = !value;
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
        sprite->SetSprite(value ? _activeSprite : _inactiveSprite);
    if (engine::Object* beam = _laser.Get()) beam->SetActive(value);
}

void MovingLaser::Change(engine::Vec2 direction) {
    const float now = engine::World().GetTime().Now();
    // Presses within delay seconds of the last accepted one are dropped and do not restart the
    // delay.
    if (now < _lastTime + delay) return;
    const Vector3 v{direction.x, direction.y, 0.0f};
    const bool same = std::abs(v.x - _direction.x) < 1e-5f && std::abs(v.y - _direction.y) < 1e-5f &&
                      std::abs(v.z - _direction.z) < 1e-5f;
    if (same) {
        // With the default values repeated presses give 2, 3, 4, 5, 6 and then stay at 6. A
        // coasting emitter keeps its _direction, so a press the same way adds to whatever speed is
        // left.
        if (_speed < _maxSpeed) _speed += _speedStep;
    } else {
        _direction = v;
        _speed = _startSpeed;
    }
    Switch(true);
    SetEnabled(true);
    _lastTime = now;
}

void MovingLaser::Change(bool stop) {
    if (stop && !_isStopping) Switch(false);
}

void MovingLaser::OnFrame() {
    engine::Transform& t = GetTransform();
    const engine::Vec2 p = t.Position();
    // Speed and direction are read before the slowdown below, so this frame still moves at the
    // speed it began with.
    const float s = _speed;
    const float dt = engine::World().GetTime().deltaTime;
    const Vector3 d = _direction;
    if (_isStopping) {
        // The loss is proportional to the speed, so the emitter slows smoothly: from 2 units a
        // second it takes about 6 seconds to fall below 0.1.
        _speed -= _speed * 0.5f * dt;
        if (_speed < 0.1f) {
            _speed = _startSpeed;
            _isStopping = false;
            // With no direction left, the next press in any direction counts as new and begins at
            // _startSpeed.
            _direction = {0, 0, 0};
            SetEnabled(false);  // at rest and off: nothing to do until the next press
        }
    }
    if (SoundPlayer* hum = _sound.Get()) {
        engine::Object* beam = _laser.Get();
        if (beam && beam->ActiveSelf() && spriteRenderer.Get() && spriteRenderer->IsVisible()) {
            hum->Play();
        } else {
            hum->Stop();
        }
    }
    if (_direction.x == 0.0f && _direction.y == 0.0f && _direction.z == 0.0f) return;
    const float x = p.x + d.x * s * dt;
    const float y = p.y + d.y * s * dt;
    const Vector2Int screens = LevelBuilder::_LevelForBuild.StructInfo.levelScreens;
    const float w = static_cast<float>((_parameters.screenSize.x + 1) * screens.x + 1);
    const float h = static_cast<float>(_parameters.screenSize.y * screens.y);
    if (x > 0.0f && x < w && y > 0.0f && y < h) {
        t.SetPosition({x, y});
        t.SetZ(t.Z() + d.z * s * dt);
    } else {
        // The position is not written, so the emitter stays at its last place inside the bounds
        // while _direction is kept.
        _speed = _startSpeed;
    }
}

}  // namespace game
