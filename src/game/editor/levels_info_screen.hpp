#pragma once
// The list of the player's own levels, newest first: for editing (rows open the editor; a new
// level starts here) or for playing (an empty list shows a hint). Rows are rebuilt only when the
// files changed since the last showing. Its rows are the level lists' own row, which also serves
// online levels.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/screen.hpp"
#include "game/online/constructor_level_button.hpp"

namespace game {

class LevelsInfoScreen : public Screen {
  public:
    engine::Handle<engine::ui::Button> createNewLevelButton;
    engine::Handle<Screen> createNewLevelScreen;
    engine::Handle<engine::Object> noLevels;
    bool forPlay = false;
    /// Makes a row under the list.
    std::function<ConstructorLevelButton&(engine::Object& list)> buttonTemplate;
    engine::Handle<engine::Object> layout;
    std::vector<std::string> levels;
    std::vector<engine::Handle<ConstructorLevelButton>> buttons;

    /// Listens to its buttons; the scene calls it once the fields are set.
    void Wire();
    /// Lists the files again (after a delete).
    void Refresh();

    /// Each time the list becomes visible (also when the menu reopens it).
    void OnEnable() override {
        if (wired_) Refresh();
    }

  private:
    void Rebuild();
    bool built_ = false;
    bool wired_ = false;
};

}  // namespace game
