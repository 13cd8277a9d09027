#pragma once
// The one place ad cards and the banner appear. The game draws Card() and Banner() when they are set and
// calls Finish() when the player closes the card (`watched` when a rewarded card ran its full time).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_network.hpp"

namespace services {

struct TipCard {
    std::string network;
    AdFormat format = AdFormat::kInterstitial;
    std::string placement;
    std::string text;
    float seconds = 5;  // how long a rewarded card must stay before it counts as watched
    bool rewarded() const { return format != AdFormat::kInterstitial; }
};

struct TipBanner {
    std::string network;
    std::string placement;
    std::string text;
};

class TipCardDesk {
  public:
    explicit TipCardDesk(std::vector<std::string> tips) : tips_(std::move(tips)) {}

    const std::optional<TipCard>& Card() const { return card_; }
    const std::optional<TipBanner>& Banner() const { return banner_; }
    void Finish(bool watched);

    // For the networks.
    bool HasTips() const { return !tips_.empty(); }
    std::string NextTip();
    bool Open(TipCard card, std::function<void(bool watched)> on_finish);
    void SetBanner(std::optional<TipBanner> banner) { banner_ = std::move(banner); }

  private:
    std::vector<std::string> tips_;
    std::size_t next_ = 0;
    std::optional<TipCard> card_;
    std::function<void(bool)> on_finish_;
    std::optional<TipBanner> banner_;
};

}  // namespace services
