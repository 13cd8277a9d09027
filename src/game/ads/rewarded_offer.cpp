/*
 * Asks the ads manager for a rewarded card and reports both the offer and the reward to analytics.
 */
#include "game/ads/rewarded_offer.hpp"

#include "game/accounts/account_services.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/results_ads.hpp"

namespace game::ads {

namespace {
// Without analytics nothing is sent, and the card still goes ahead.
void Send(const std::string& design, const std::string& action, const std::string& placement) {
    services::Analytics* analytics = AccountServices::Get().gameAnalytics;
    if (!analytics) return;
    analytics->Event(design);
    analytics->AdEvent(action, kAdNetworkLabel, placement);
}
}  // namespace

void ShowRewarded(const RewardedOffer& offer, std::function<void()> onReward) {
    Send(offer.showEvent, "show_rewarded_video", offer.placement);
    AdsManager* manager = AdsManager::_instance.Get();
    if (!manager) return;
    // The offer is captured by value because the reward can come after ShowRewarded has returned.
    manager->ShowRewardedAd([offer, onReward = std::move(onReward)](RewardInternal) {
        Send(offer.rewardEvent, "reward_received_rewarded_video", offer.placement);
        if (onReward) onReward();
    });
}

}  // namespace game::ads
