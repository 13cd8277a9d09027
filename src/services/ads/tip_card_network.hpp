#pragma once
// An ad network whose ads are tip cards. The three networks the game knows are three of these, told apart
// by name; they share one desk, so only one card shows at a time.
#include <map>
#include <memory>

#include "services/ads/tip_card_desk.hpp"
#include "services/common/main_thread_queue.hpp"

namespace services {

class TipCardNetwork : public AdNetwork {
  public:
    TipCardNetwork(std::string name, TipCardDesk& desk, MainThreadQueue& queue);
    std::string Name() const override { return name_; }
    void Init(AdListener listener) override;
    void Load(AdFormat format) override;
    AdState State(AdFormat format) const override;
    void Show(AdFormat format, const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void SetConsent(bool personalised) override { personalised_ = personalised; }
    bool personalised() const { return personalised_; }

  private:
    void Later(std::function<void()> fn) { queue_.Post(life_, std::move(fn)); }

    std::string name_;
    TipCardDesk& desk_;
    MainThreadQueue& queue_;
    Lifetime life_ = MakeLifetime();  // answers pending when the network goes are dropped
    AdListener listener_;
    bool initialised_ = false;
    bool personalised_ = false;
    std::map<AdFormat, AdState> states_;
    std::map<AdFormat, std::string> loaded_tip_;
};

// The networks by the names the remote settings use.
inline constexpr const char* kMediationNetwork = "mediation";
inline constexpr const char* kSecondNetwork = "second";
inline constexpr const char* kConsentNetwork = "consent";

}  // namespace services
