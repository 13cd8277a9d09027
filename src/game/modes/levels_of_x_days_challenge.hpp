#pragma once
// The seven-day challenge's rules, apart from any screen. Each day offers five cloud levels drawn
// by that day's difficulty chances; all five must be won within 24 hours of the day's start. The
// next day opens 24 hours after the previous one started, once it is complete, and a missed day
// starts the whole challenge again on the spot. The state is kept in the preferences under keys
// prefixed with the configuration's title; times are stored in ISO 8601 (UTC), and a state that
// cannot be read, or one from a configuration whose days have since been shortened, restarts the
// challenge.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/wall_clock.hpp"
#include "engine/scene/random.hpp"
#include "game/modes/challenge_configuration.hpp"
#include "game/modes/challenge_events.hpp"
#include "game/modes/levels_provider.hpp"

namespace game {

using ChallengeTime = engine::wall_clock::TimePoint;
using ChallengeSpan = std::chrono::seconds;

/// "2026-12-29T15:42:41Z".
std::string ToIsoText(ChallengeTime time);
/// Reads what ToIsoText writes; none for anything else.
std::optional<ChallengeTime> FromIsoText(const std::string& text);

class ILevelsOfXDaysChallenge {
  public:
    static constexpr double DAY_LENGTH_IN_HOURS = 24.0;
    using Event = ChallengeEventDispatcher::ChallengeEventName;
    virtual ~ILevelsOfXDaysChallenge() = default;

    [[nodiscard]] virtual std::vector<std::string> GetLevelsForTodayChallenge() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetNotCompletedLevelsForToday() const = 0;
    virtual void FinishTodayChallenge() = 0;
    virtual void CompleteLevel(const std::string& name) = 0;
    virtual void FinishChallenge() = 0;
    virtual void StartOrContinueChallenge() = 0;
    virtual void DeleteAllLocalData() = 0;
    virtual void AddEventListener(Event event, std::function<void()> action) = 0;
    [[nodiscard]] virtual bool GetIsTodayChallengeCompleted() const = 0;
    [[nodiscard]] virtual uint8_t GetDaysCompletedCount() const = 0;
    [[nodiscard]] virtual int GetTodayCompletedLevelsCount() const = 0;
    [[nodiscard]] virtual ChallengeSpan GetTodayChallengeTimeLeft() const = 0;
    [[nodiscard]] virtual ChallengeSpan GetNextChallengeTime() const = 0;
    [[nodiscard]] virtual bool IsChallengeAllDaysCompleted() const = 0;
    virtual void StartNewTodayChallenge(bool force) = 0;
    [[nodiscard]] virtual bool IsTodayChallengeTimeExpired() const = 0;
    [[nodiscard]] virtual bool IsTimeForNewChallenge() const = 0;
    [[nodiscard]] virtual uint8_t GetChallengeDurationInDays() const = 0;
    virtual void StartNewChallenge() = 0;
    [[nodiscard]] virtual uint8_t GetX2BonusMultiplier() const = 0;
    [[nodiscard]] virtual ChallengeSpan GetNextTodayChallengeTime() const = 0;
};

class BaseLevelsOfXDaysChallenge : public ILevelsOfXDaysChallenge {
  public:
    static const std::vector<std::string> PREFS_KEYS;
    static constexpr uint8_t NumberOfLevelsPerDay = 5;
    /// Tries of a day's draw before it settles for fewer levels.
    static constexpr int kDrawTries = 49;

    BaseLevelsOfXDaysChallenge(std::shared_ptr<const IChallengeConfiguration> configuration,
                               std::shared_ptr<ILevelsProvider> provider, engine::Random& random);

    game::ChallengeEventDispatcher ChallengeEventDispatcher;
    std::shared_ptr<const IChallengeConfiguration> ChallengeConfiguration;
    std::shared_ptr<ILevelsProvider> LevelsProvider;
    std::optional<ChallengeTime> ChallengeStartedAt, ChallengeTodayStartedAt;
    uint8_t DaysCompletedCount = 0;
    bool IsTodayChallengeCompleted = false;
    std::vector<std::string> CompletedLevelsList;
    std::map<std::string, bool> CompletedLevelsHistory;
    /// The day's levels in draw order, true once won.
    std::vector<std::pair<std::string, bool>> ChallengeLevelsForTodayList;

    [[nodiscard]] std::vector<std::string> GetLevelsForTodayChallenge() const override;
    [[nodiscard]] std::vector<std::string> GetNotCompletedLevelsForToday() const override;
    void FinishTodayChallenge() override;
    void CompleteLevel(const std::string& name) override;
    void FinishChallenge() override;
    void StartOrContinueChallenge() override;
    void DeleteAllLocalData() override;
    void AddEventListener(Event event, std::function<void()> action) override;
    [[nodiscard]] bool GetIsTodayChallengeCompleted() const override { return IsTodayChallengeCompleted; }
    [[nodiscard]] uint8_t GetDaysCompletedCount() const override { return DaysCompletedCount; }
    [[nodiscard]] int GetTodayCompletedLevelsCount() const override;
    [[nodiscard]] ChallengeSpan GetTodayChallengeTimeLeft() const override;
    [[nodiscard]] ChallengeSpan GetNextChallengeTime() const override;
    [[nodiscard]] bool IsChallengeAllDaysCompleted() const override;
    void StartNewTodayChallenge(bool force) override;
    [[nodiscard]] bool IsTodayChallengeTimeExpired() const override;
    [[nodiscard]] bool IsTimeForNewChallenge() const override;
    [[nodiscard]] bool IsChallengeTimeExpired() const;
    [[nodiscard]] uint8_t GetChallengeDurationInDays() const override;
    void StartNewChallenge() override;
    [[nodiscard]] uint8_t GetX2BonusMultiplier() const override;
    [[nodiscard]] ChallengeSpan GetNextTodayChallengeTime() const override {
        return GetTodayChallengeTimeLeft();
    }

    void ResetChallenge();
    void ResetTodayChallenge();
    /// The stored key of a state name ("challenge_started_at" ...).
    [[nodiscard]] std::string Key(const std::string& name) const;

  private:
    [[nodiscard]] ChallengeTime Now() const { return engine::wall_clock::Now(); }
    [[nodiscard]] std::vector<std::string> DrawLevels();
    [[nodiscard]] std::string DrawDifficulty() const;
    /// Reads the stored state after the start; false when any of it cannot be read.
    bool LoadState();
    void ContinueToday(const std::string& todayText);
    void RestartAll();
    void StoreDay() const;
    void StoreList() const;
    void StoreHistory() const;
    engine::Random& random_;
};

}  // namespace game
