#pragma once
// Sharing the game with a screenshot of the current screen through the share sheet, and opening
// the game's social page. One share at a time; a button whose address is not configured is hidden.
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class SocialShare : public engine::Component {
  public:
    std::vector<engine::Handle<engine::ui::Button>> shareButtons;
    engine::Handle<engine::ui::Button> exitShareButton, FB_ShareButton, Google_ShareButton;
    engine::Handle<Screen> share;
    engine::Handle<engine::Object> CanvasShareObj;
    bool isProcessing = false;
    bool addName = false;
    bool addScreenshot = true;
    std::string mainText = "See you in QOR";

    void OnCreate() override;
    void SetButtons();
    void TakeScreenShotAndShareF();
    void ShareBtnPress();

    /// The shared text: the main text, with the level held for play when addName is set.
    static std::string ShareText(const std::string& mainText, bool addName);

  private:
    static engine::Routine Share(engine::Handle<SocialShare> self);
};

/// Opens the game's page on the social network; hidden when no page is configured.
class FB_ShareMenuButton : public engine::Component {
  public:
    engine::Handle<engine::ui::Button> button;
    void Start() override;
};

}  // namespace game
