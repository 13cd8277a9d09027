#pragma once
// A rewarded card offered by a screen: the offer and the reward are each sent as a design event
// and an ad event of the screen's placement. Without an ad network nothing is shown or given.
#include <functional>
#include <string>

namespace game::ads {

struct RewardedOffer {
    std::string showEvent;    // design event when the card is asked for
    std::string rewardEvent;  // design event when the reward comes
    std::string placement;
};

/// Shows the card; `onReward` runs when the network reports the reward.
void ShowRewarded(const RewardedOffer& offer, std::function<void()> onReward);

}  // namespace game::ads
