#pragma once
// A magnet is switched on and off by tapping it. While on it pulls the robot, enemies, spikes and
// shot balls towards itself from anywhere within its radius, the harder the closer (a body right
// on its centre is not pulled), and holds moving blocks in its range still; switched off, it lets
// them move on.
// Its range is drawn around it, brighter while it is on, and it sends out pulses.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"

namespace game {

class MagnetBlockBehaviour : public BlockBehaviour {
  public:
    bool _isActiveState = false;
    /// Pull radius in world units.
    float _radius = 3.0f;
    float _magnetForce = 600.0f;
    std::string _activeSprite;
    std::string _unactiveSprite;
    engine::Handle<engine::SpriteRenderer> _radiusVizualizer;
    std::string _activeRadius;
    std::string _unactiveRaius;
    /// Pulses a second while on.
    float _effectFrequency = 2.0f;
    ClickEffectPool::effectType _effect = ClickEffectPool::effectType::white;
    std::shared_ptr<engine::AudioClip> _sound;

    void Start() override;
    void OnStep() override;
    /// A tap switches it.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void Toggle();

  protected:
    void Initialization() override;

  private:
    engine::Routine Pulses();
};

}  // namespace game
