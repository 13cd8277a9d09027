#pragma once
// One ad network client. Ads here are the game's own tip cards: a network loads a card (a later frame),
// shows it on the one TipCardDesk, and reports reward and close when the player is done with it.
#include <functional>
#include <string>

namespace services {

enum class AdFormat { kInterstitial, kRewarded, kRewardedInterstitial, kBanner };
enum class AdState { kIdle, kLoading, kReady, kShowing };

// Every handler runs on the main thread; any may be left empty.
struct AdListener {
    std::function<void(bool ok, int code, const std::string& message)> initialised;
    std::function<void(AdFormat)> loaded;
    std::function<void(AdFormat, int code, const std::string& message)> load_failed;
    std::function<void(AdFormat)> shown;
    std::function<void(AdFormat, int code, const std::string& message)> show_failed;
    std::function<void(AdFormat)> rewarded;  // before closed, when a rewarded card was watched to the end
    std::function<void(AdFormat)> closed;
};

class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual std::string Name() const = 0;
    virtual void Init(AdListener listener) = 0;
    virtual void Load(AdFormat format) = 0;
    virtual AdState State(AdFormat format) const = 0;
    bool IsReady(AdFormat format) const { return State(format) == AdState::kReady; }
    virtual void Show(AdFormat format, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    // The third network's user-consent answer; the others ignore it.
    virtual void SetConsent(bool personalised) = 0;
};

// Error codes the tip-card networks report.
inline constexpr int kAdNotInitialised = 1;
inline constexpr int kAdNoFill = 3;
inline constexpr int kAdNotReady = 4;
inline constexpr int kAdBusy = 5;

}  // namespace services
