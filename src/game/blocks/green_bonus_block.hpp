#pragma once
// Shown and solid only while a bunny hop is under way (the inverted kind: only while none is).
// The robot switches all blocks of the kind at once; a block made after the build is not
// registered and keeps its template's state.
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class GreenBonusBlock : public BlockBehaviour {
  public:
    /// The level's blocks of this kind, in registration order.
    static inline std::vector<engine::Handle<GreenBonusBlock>> blocks;
    /// Shown exactly when the robot is not in the state.
    bool inverted = false;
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
