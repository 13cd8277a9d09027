#pragma once
// The editor's background picker: one toggle per background icon; the one switched on writes its
// number into the level being edited (saved with the level).
#include "engine/scene/component.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class BackgroundToggle : public engine::Component {
  public:
    engine::Handle<engine::ui::Toggle> _toggle;
    int _index = 0;

    /// Joins the group, switched on when the level has this background, then listens.
    void Initialize(engine::ui::ToggleGroup& group, int index);
};

}  // namespace game
