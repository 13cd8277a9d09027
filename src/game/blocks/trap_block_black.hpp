#pragma once
// A spike trap lies flat and harmless until touched; delay seconds later it rises into a deadly
// spike (a death block) and, after hide_delay, falls back armed again. A trap that rises while
// the robot holds or uses invincibility stays up for the rest of the level.
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class TrapBlockBlack : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;

    /// The physics layer of a raised trap: solid, and ground for an invincible robot's probes, so
    /// that it stands and jumps on a raised trap as on a death block.
    static constexpr int kRaisedLayer = 7;

    std::string hidden;
    std::string visible;
    float hide_delay = 1.0f;
    bool triggered = false;
    engine::Handle<engine::Collider> col;
    std::shared_ptr<engine::AudioClip> colSound;
    static inline std::vector<engine::Handle<TrapBlockBlack>> trapBlocksBlack;
    static inline std::vector<engine::Handle<TrapBlockBlack>> trapBlocksRed;

    static void ClearTrapList();
    /// Invincibility starts (true) or ends (false): every red trap rises, or falls and re-arms.
    static void SetAllBlocks(bool active);
    /// Taking an invincibility pickup changes nothing for black traps.
    static void ContactAllBlack() {}

    void Set(bool raised);
    void OnCreate() override;
    void OnEnable() override;
    void Contact() override;
    virtual engine::Routine waitAndFire();

  protected:
    void OnDestroyed() override;
    BlockType ownType_ = BlockType::trapSpike;
};

}  // namespace game
