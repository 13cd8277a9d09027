#pragma once
// The main menu's panel of the seven-day challenge. At every menu opening it fetches the remote
// configuration (full accounts only), builds the challenge over the cloud's difficulty lists,
// starts or continues it, and shows today's unwon levels as rows, the completed days as stars, a
// bar of today's progress and a timer. With today's levels all won it offers a rewarded ad for a
// new day's levels at once. Its static operations are how play mode marks a won challenge level,
// and it keeps the coins earned during the challenge, which the week's bonus multiplies.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/levels_of_x_days_challenge.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class ConstructorLevelButton;

class LevelOfSevenDay : public engine::Component {
  public:
    static constexpr const char* PREFS_KEY_CURRENT_WEEK_EARNED_COINS_SUM = "level_of_seven_days_week_coins";

    /// Today's progress, 0 to 1 (optional).
    std::function<void(float)> fillerImage;
    engine::Handle<engine::Object> completedAllLevels, greetings, watchAdsGO;
    /// How long the greeting of a new challenge stays.
    float greetingSeconds = 4.0f;
    engine::Handle<engine::ui::Button> watchAds;
    /// One star a day, shown once the day is completed (over its place on the card).
    std::vector<engine::Handle<engine::ui::Image>> daysOfWeek;
    /// Played when a day's star lands.
    std::shared_ptr<engine::AudioClip> starEndSound;
    /// A spark of the landing star's burst (a small picture that flies out and fades).
    engine::Template sparkTemplate;
    std::vector<engine::Handle<ConstructorLevelButton>> buttons;
    std::vector<engine::Handle<engine::ui::Text>> timers;
    /// Shown while the challenge is offered: hidden without an account or a configuration.
    engine::Handle<engine::Object> sevenDayScreen;

    static inline int CurrentWeekEarnedCoinsSum = 0;
    std::shared_ptr<ILevelsOfXDaysChallenge> LevelsOfSevenDaysChallenge;
    static inline std::shared_ptr<ILevelsOfXDaysChallenge> _levelsOfSevenDaysChallengeInstance;
    std::shared_ptr<const IChallengeConfiguration> challengeConfiguration;

    /// Marks a won level when it is among today's levels and today has not expired.
    static void MarkLevelAsCompleted(const std::string& levelName);
    static bool CompletedAllThisWeek();
    static bool IsDayCompleted();
    static int GetChallengeDurationInDays();
    static int GetX2BonusMultiplier();
    static void AddCurrentWeekEarnedCoins(int amount);
    static int GetCurrentWeekEarnedCoinsSum() { return CurrentWeekEarnedCoinsSum; }
    /// The week's bonus of the current challenge has been paid (kept across launches, so that it
    /// is paid once per challenge).
    static bool IsWeekBonusPaid();
    static void MarkWeekBonusPaid();
    static constexpr const char* PREFS_KEY_WEEK_BONUS_PAID = "level_of_seven_days_bonus_paid";
    /// "hh:mm:ss" of a span within a day (negative spans read 00:00:00).
    static std::string TimerText(ChallengeSpan span);

    /// Answers the remote configuration's text (empty: no challenge).
    void OnConfiguration(const std::string& text);
    void GetLevelsByAd();

    void Start() override;

  private:
    void RequestConfiguration();
    void InitChallenge();
    void LoadLevels();
    void SetDays();
    void ResetView();
    void ShowRows(bool shown);
    void ShowBody(bool shown);
    static engine::Routine TimerRoutine(engine::Handle<LevelOfSevenDay> self);
    /// The star of the last completed day drops onto its place once the coin rain has gone.
    void PlayStarAnimation();
    static engine::Routine StarRoutine(engine::Handle<engine::ui::Image> star,
                                       engine::Handle<LevelOfSevenDay> self);
    void Tick();
    engine::SubscriptionId catalogueWait_ = 0;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
