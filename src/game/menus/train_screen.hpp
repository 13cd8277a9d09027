#pragma once
// The training screen: one row per training level, in play order, with a mark on those already
// won. The rows are made afresh each time the screen is shown. Choosing a row records the
// training menu, hands the level over and starts it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

namespace game {

/// One row of the training screen.
class TrainButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::Object> completedText;
    engine::Handle<engine::ui::Button> levelButton;
    std::shared_ptr<engine::AudioClip> _onClick;
    std::string levelRealNameID;

    void Initialize(const std::string& levelName);
};

class TrainScreen : public Screen {
  public:
    std::vector<std::string> levels;
    std::vector<engine::Handle<TrainButton>> buttons;
    /// A row: an object with a TrainButton, of the template's height.
    engine::Template buttonTemplate;
    float buttonHeight = 0.0f;
    /// Where the rows go; its height is set to fit them.
    engine::Handle<engine::ui::LayoutGroup> layout;

    void OnEnable() override;

    /// Records the training menu, hands the named level over and loads play mode.
    static void StartLevel(const std::string& levelName);
};

/// The list of game modes reports its story and challenge buttons.
struct TrainingsScreen {
    static void LogPlayStoryBtnClick();
    static void LogPlayChallengeBtnClick();
};

}  // namespace game
