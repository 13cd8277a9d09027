#pragma once
// A short-lived effect that shrinks to half its size and fades from its start colour to
// transparent white over liveTime, then removes its object.
#include <vector>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/math.hpp"

namespace game {

class Plume : public engine::Component {
  public:
    float liveTime = 0.5f;
    /// The renderers to fade.
    std::vector<engine::Handle<engine::SpriteRenderer>> spriteRenderers;
    engine::Color startColor{};
    engine::Color endColor{1, 1, 1, 0};
    /// Seconds left.
    float startTime = 0;

    void Start() override;
    void OnFrame() override;

  private:
    engine::Handle<engine::SpriteRenderer> sprite;
};

}  // namespace game
