#pragma once
// Shown and solid only while the robot rests on the ground; every jump hides them.
// The robot switches all blocks of the kind at once; a block made after the build is not
// registered and keeps its template's state.
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class InvisibleSlidingBlock : public BlockBehaviour {
  public:
    /// The level's blocks of this kind, in registration order.
    static inline std::vector<engine::Handle<InvisibleSlidingBlock>> blocks;
    engine::Handle<engine::Collider> Collider2D;
    std::string visible;
    std::string hidden;

    /// Shows (true) or hides every registered block of the kind.
    static void Set(bool active);
    /// Switches this block alone.
    void SetOne(bool active);

  protected:
    void Initialization() override;
    void OnDestroyed() override;
};

}  // namespace game
