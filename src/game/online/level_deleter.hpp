#pragma once
// Maintenance: removes the level named in the scene from every cloud document. Bound to a control
// of a maintenance scene; no flow of the game calls it.
#include <string>

#include "engine/scene/component.hpp"

namespace game {

class LevelDeleter : public engine::Component {
  public:
    /// The online id to delete.
    std::string level_name;

    void DeleteLevel();
};

}  // namespace game
