#pragma once
// The pause panel. Each time it shows it writes the restarts of this level so far (the fail
// screen shows the number of the try, one more).
#include "engine/scene/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

class PauseScreen : public game::Screen {
  public:
    engine::Handle<engine::ui::Text> _retriesText;

    void OnEnable() override { SetPanels(); }
    void SetPanels();
};
