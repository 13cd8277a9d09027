#pragma once
// Parts of a screen that fit one kind of level only, shown or hidden each time the screen opens for
// the level held for play: the votes belong to levels of the shared world, the upload to the
// player's own levels.
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"

namespace game {

class LevelKindPanels : public engine::Component {
  public:
    std::vector<engine::Handle<engine::Object>> onlineOnly, ownOnly;

    void OnEnable() override;
};

}  // namespace game
