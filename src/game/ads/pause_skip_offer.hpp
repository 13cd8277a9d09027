#pragma once
// The pause screen's offer in an X-lives run: watch a rewarded ad to skip the level. The offer
// shows each time the pause screen does, only while a run is on; the reward is acted on in the
// frame loop, once, whenever the network reports it. The run is reached through hooks its owner
// sets.
#include <functional>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

class PauseSkipOffer : public engine::Component {
  public:
    /// Whether an X-lives run is on, and its skip of the current level; set by the run's owner.
    static inline std::function<bool()> isXLivesRun;
    static inline std::function<void()> skipLevel;

    engine::Handle<engine::Object> _pauseAdsSkipX;
    engine::Handle<engine::ui::Button> _pauseAdsButton;
    bool realyNeedToSkipThisLevel = false;

    void OnEnable() override;
    void OnFrame() override;
    void ShowAd();

  private:
    bool wired_ = false;
};

}  // namespace game
