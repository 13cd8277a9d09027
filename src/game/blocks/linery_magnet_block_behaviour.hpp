#pragma once
// A linear magnet is switched on and off by tapping it. While on it pulls the robot, enemies,
// spikes and shot balls along its beam towards itself, at the same strength all along, cancels
// their motion across the beam and holds moving blocks on it still; switched off, it lets them
// move on.
#include <memory>
#include <string>

#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "game/blocks/block_behaviour.hpp"
#include "game/foundation/effects/click_effect_pool.hpp"

namespace game {

class LineryMagnetBlockBehaviour : public BlockBehaviour {
  public:
    bool _isActiveState = false;
    float _magnetForce = 40.0f;
    /// Its offset and size, in the magnet's unturned frame, are the pull area.
    engine::Handle<engine::BoxCollider> _activeArea;
    std::string _activeSprite;
    std::string _unactiveSprite;
    /// The far end of the beam and the beam.
    engine::Handle<engine::SpriteRenderer> _lastSprite;
    std::string _activeLastSprite;
    std::string _unactiveLastSprite;
    engine::Handle<engine::SpriteRenderer> _longSprite;
    std::string _activeLongSprite;
    std::string _unactiveLongSprite;
    float _effectFrequency = 2.0f;
    ClickEffectPool::effectType _effect = ClickEffectPool::effectType::white;
    std::shared_ptr<engine::AudioClip> _sound;

    void Start() override;
    void OnStep() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void Toggle();
    /// The pull area in the world, unturned: its centre and size.
    void PullBox(engine::Vec2& centre, engine::Vec2& size) const;
    [[nodiscard]] bool Horizontal() const;

  protected:
    void Initialization() override;

  private:
    engine::Routine Pulses();
};

}  // namespace game
