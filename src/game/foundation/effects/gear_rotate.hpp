#pragma once
// A gear that spins for ever about the axis out of the screen, one turn per _duration seconds
// (the other way when _flip): by an endless tween, or frame by frame when useUpdate is set.
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace game {

class GearRotate : public engine::Component {
  public:
    bool _flip = false;
    float _duration = 4.0f;
    bool useUpdate = false;

    void Start() override;
    void OnFrame() override;

  private:
    engine::TweenHandle tween_;
};

}  // namespace game
