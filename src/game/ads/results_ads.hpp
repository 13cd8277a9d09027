#pragma once
// Ads after results: every N-th defeat (DefeatAds) or win (WinAds) shows an interstitial, the other
// results ask only for the before-and-after-play banner. The counts live in the preferences store.
#include <functional>
#include <string>

#include "game/foundation/singleton.hpp"

namespace game {

/// A counter of results kept under a preference key (read when enabled, written when it changes).
class ResultAdsCounter {
  public:
    int currentDefeats = 0;
    int maxDefeats = 30;
    int maxDefeatsForShortAd = 5;

  protected:
    void Read(const std::string& key);
    void Write(const std::string& key) const;
    /// Counts one result; true when this one is due an interstitial.
    bool Count(const std::string& key, int remoteMax, int remotePeriod);
};

class DefeatAds : public Singleton<DefeatAds>, public ResultAdsCounter {
  public:
    static constexpr const char* defeatAds = "defeatAds";
    static inline int remote_Defeats = 0;
    static inline int remote_Defeats_For_Short_Ad = 0;
    /// Whether an X-lives run is on (its defeats are not counted); set by the run's owner.
    static inline std::function<bool()> isXLivesRun;

    /// After a defeat: the fail screen's entry point.
    static void TryShowAds();
    /// A rewarded ad that restarts the defeat count.
    void ShowAd();

    void OnEnable() override { Read(defeatAds); }
    void OnDisable() override { Write(defeatAds); }

  protected:
    void Initialize() override {}

  private:
    void ShowInterstitial();
};

class WinAds : public Singleton<WinAds>, public ResultAdsCounter {
  public:
    static constexpr const char* winAds = "WinAds";
    static inline int remote_Wins = 0;
    static inline int remote_Wins_For_Short_Ad = 0;

    /// After a win: the win screen's entry point (also in an X-lives run).
    static void TryShowAds();
    /// Restarts the win count.
    static void ResetAds();

    void OnEnable() override { Read(winAds); }
    void OnDisable() override { Write(winAds); }

  protected:
    void Initialize() override {}
};

namespace ads {
/// The interstitial after a result, with its events.
void ShowResultInterstitial();
/// The label ad events carry.
inline constexpr const char* kAdNetworkLabel = "tipcards";
}  // namespace ads

}  // namespace game
