#pragma once
// The screen of a lost level: the number of this try, the level's name in its difficulty colour
// and the buttons for the kind of level, and asks for the ads that follow a defeat. Its restart and
// exit are the HUD's. A loss in the endless run breaks the win streak at once; skipping to the next
// run level also ends the no-skip streak. A lost level of the seven-day challenge can be counted as
// done for a rewarded ad; the reward is acted on in the frame loop, once.
#include "engine/scene/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/foundation/screen.hpp"

namespace game {

namespace eui = engine::ui;

class FailScreen : public Screen {
  public:
    // Set by the scene.
    engine::Handle<eui::Text> _levelName;
    engine::Handle<eui::Text> _difficultyText;
    engine::Handle<eui::Text> _retriesText;
    engine::Handle<eui::Button> postLevel;
    engine::Handle<engine::Object> shareButton;
    engine::Handle<eui::Button> editLevel;
    engine::Handle<eui::Button> likeButton, dislikeButton;
    /// Skips a lost endless-run level for the next one.
    engine::Handle<eui::Button> skip;
    /// The rewarded-ad offer of a seven-day challenge level.
    engine::Handle<engine::Object> adsPanel;
    engine::Handle<eui::Button> adsButton;
    /// A seven-day skip rewarded and not yet acted on.
    bool dailySkipRewarded = false;

    void OnCreate() override;
    void OnFrame() override;

    /// Called by the HUD before it shows the screen.
    void SetPanels(bool online);
    void SetOnlinePanel();
    void SetOfflinePanel();
    void ShowAdDailySkip();
    /// Bound to the share button: the result was shared from a loss.
    static void LogShareBtnClick();
    /// The seven-day skip's reward: the level counts as completed and play mode is left.
    static void AdReward();
};

}  // namespace game
