#pragma once
// The X-lives run's offer when the player leaves with no lives left: watch a rewarded ad for more
// lives, or end the run. The run and the HUD are reached through hooks their owners set.
#include <functional>

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/screen.hpp"

namespace game {

class WatchAdExitScreen : public Screen {
  public:
    engine::Handle<engine::ui::Button> AdButton, yesButton;
    /// The run's side: end it and carry its end screen into the menu; take the ad's extra lives.
    std::function<void()> endRun, watchAdReward;
    /// The HUD's side: leave play mode; re-check the restart buttons.
    std::function<void()> exitMenu, tryHideRetryButtons;
    bool realyNeedToSkipThisLevel = false;

    void Start() override;
    void OnFrame() override;
    void OnYesButtonClick();
    void ShowAd();

  private:
    void TryWatchAd();
    bool wired_ = false;
};

/// Moves HUD rectangles down out of the way of the in-play banner when it is created, and of a
/// banner that opens over the result screens.
class AdPlaymodeMargin : public engine::Component {
  public:
    std::vector<engine::Handle<engine::ui::RectTransform>> transforms;
    engine::Vec2 margin;
    void Start() override;
    void Move(engine::Vec2 size);
};

/// Marks the menu lists that keep space for the banner.
class AdMenuMargin : public engine::Component {};

}  // namespace game
