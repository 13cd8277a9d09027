#pragma once
// Moving blocks and platforms travel back and forth between their own cell and their partner
// marker's, waiting a second at each end (also right after the build), at _speed cells a second.
// Whatever stands in their rider zone (the robot, enemies) is carried by the block's own
// displacement each frame, with a small lift so that it keeps touching; a rider on two movers is
// carried by the first that updates. A mover without a partner stays where it is.
#include <array>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class MovingBlockBehaviour : public BlockBehaviour {
  public:
    using BlockBehaviour::Contact;
    using BlockBehaviour::UnContact;

    /// Cells a second.
    float _speed = 2.0f;
    /// The two ends; entry 1 is the current target.
    std::array<engine::Vec2, 2> _positions{};
    std::vector<engine::Handle<engine::Object>> _transforms;
    engine::Vec2 tempPos;
    engine::TweenHandle _move;
    engine::Vec2 prevPos;
    /// Riders carried in this frame by any mover; the finish platform empties it after the frame.
    static inline std::vector<engine::Handle<engine::Object>> movedT;

    /// A rider enters or stays in the rider zone.
    void Contact(engine::Transform& tr);
    void UnContact(engine::Transform& tr);
    /// Magnets hold and release the block.
    void PlayMove();
    void PauseMove();
    void SwitchDirection();

    void OnCreate() override;
    /// Carries the riders by what the block moved in this frame.
    void OnLateFrame() override;

  protected:
    void Initialization() override;

  private:
    engine::Routine Co_SwitchDirection();
};

}  // namespace game
