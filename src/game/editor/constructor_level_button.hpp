#pragma once
// A row of a level list: the level's name, and for the player's own levels a delete button. A
// row for play opens the level for playing, one for editing opens it in the editor. A local row
// whose file cannot be read hides itself.
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

class OwnLevelButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Button> levelButton, deleteButton;
    bool forPlay = false;
    bool isOnlineLevel = false;
    std::string levelRealNameID;
    /// What a play row's press does with the loaded level (the level information screen).
    std::function<void()> onPlay;
    /// Asked before a delete; calls its argument to go ahead.
    std::function<void(const std::string& name, std::function<void()> confirm)> onDelete;
    /// After the file is deleted.
    std::function<void()> onDeleted;

    void Initialize(const std::string& name, bool play);
    void OnLevelButtonClick();
    void OnDeleteButtonClick();
    /// Loads the level into the hand-over; hides the row when the file does not read.
    bool TryOpenLocalOrHide();
};

}  // namespace game
