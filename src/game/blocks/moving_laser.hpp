#pragma once
// A moving laser is an emitter with a deadly beam that the laser buttons drive. A way button sends
// every moving laser of the level in the button's direction, faster with each repeated press the
// same way; a stop button switches the beams off and lets the emitters coast to a halt. An emitter
// that reaches the level's edge waits there until it is sent elsewhere.
#include <string>

#include "game/blocks/block_behaviour.hpp"
#include "game/blocks/constructor_parameters.hpp"
#include "game/foundation/audio/sound_player.hpp"

namespace game {

class MovingLaser : public BlockBehaviour {
  public:
    /// Units a second after a new direction, after a stop and at the level's edge.
    float _startSpeed = 2.0f;
    float _speedStep = 1.0f;
    float _maxSpeed = 6.0f;
    float _speed = 2.0f;
    /// The beam: active while the laser is on.
    engine::Handle<engine::Object> _laser;
    std::string _activeSprite;
    std::string _inactiveSprite;
    float _lastTime = -1e9f;
    Vector3 _direction{0, 0, 0};
    bool _isStopping = false;
    ConstructorParameters _parameters;
    engine::Handle<SoundPlayer> _sound;

    void OnCreate() override;
    using BlockBehaviour::Change;
    void Change(engine::Vec2 direction) override;
    void Change(bool stop) override;
    void Switch(bool value);
    void OnFrame() override;

  protected:
    void Initialization() override;
};

}  // namespace game
