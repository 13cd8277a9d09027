#pragma once
// A touch-switched block changes while the player's finger passes over it: the plain kind turns
// solid for `Time` seconds and then lets everything through again; the inverted kind does the
// opposite. A finger over it while it is switched does not make the switch last longer.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class TouchSwitchingBlockBehaviour : public BlockBehaviour {
  public:
    static inline std::vector<engine::Handle<TouchSwitchingBlockBehaviour>> ultravioletBlocks;
    /// Physics layers of the solid and of the passable block.
    int solidLayer = 7;
    int passableLayer = 5;
    std::string visible;
    std::string hidden;
    bool work = false;
    bool inverted = false;
    /// Seconds a touch keeps the block switched.
    float Time = 2.0f;
    std::shared_ptr<engine::AudioClip> changeSound;

    void Set(bool enable);
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;

  protected:
    void Initialization() override;
    void OnDestroyed() override;
    engine::Routine WaitAndSet();

  private:
    void Touched();
};

}  // namespace game
