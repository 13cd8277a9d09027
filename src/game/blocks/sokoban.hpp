#pragma once
// A sokoban box is pushed one cell along the main axis of the velocity of whoever runs into it,
// if they arrive fast enough and the cell ahead holds no hard block. It slides there in
// velForMaxForce seconds and ends exactly on the grid; pushes while it slides are ignored.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "game/blocks/block_behaviour.hpp"

namespace game {

class Sokoban : public BlockBehaviour {
  public:
    /// Seconds one push takes.
    float velForMaxForce = 0.25f;
    /// The least speed of the toucher that pushes the box.
    float minForce = 3.0f;
    std::shared_ptr<engine::AudioClip> _spring;
    bool moving = false;
    /// Entry 0: at rest; the others: pushed along the matching entry of vdirections.
    std::vector<std::string> directions;
    std::vector<engine::Vec2> vdirections;

    using BlockBehaviour::Contact;
    /// Someone arrived with this velocity.
    void Contact(engine::Vec2 velocity);
    /// Whether the cell one step along dir is free of hard blocks.
    [[nodiscard]] bool TryMove(engine::Vec2 dir) const;

  protected:
    engine::Routine move(engine::Vec2 dir, float time);

  private:
    void ShowSprite(size_t index);
};

}  // namespace game
