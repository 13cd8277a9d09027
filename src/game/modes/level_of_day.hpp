#pragma once
// The level of the day: one cloud level shown on the main menu, named by the remote setting
// "LevelOfDay" (full accounts only). An empty value hides the row, "?" lets each device pick its
// own hard or expert level once per UTC day, and any other value names the level. Winning it pays
// a coin rain once a day.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/event.hpp"
#include "engine/scene/handle.hpp"
#include "services/common/main_thread_queue.hpp"

namespace game {

class ConstructorLevelButton;

class LevelOfDay : public engine::Component {
  public:
    static constexpr int DAY_LENGTH_IN_HOURS = 24;
    static constexpr const char* LevelOfDayNameKey = "LevelOfDayNameKey";
    static constexpr const char* LevelOfDayLastUpdateKey = "LevelOfDayLastUpdateKey";
    static constexpr const char* LevelOfDayCompletedKey = "LevelOfDayCompletedKey";
    /// Where a fixed level's paid day is kept, so that it pays once a day rather than once ever.
    static constexpr const char* LevelOfDayCompletedDayKey = "LevelOfDayCompletedDayKey";

    engine::Handle<ConstructorLevelButton> levelButton;
    /// The row's frame, hidden with the row.
    engine::Handle<engine::Object> panel;

    /// The day's reward has been paid.
    static bool CompletedToday();
    static void ClaimReward();
    /// Year x 8760 + day of the year x 24, of the UTC date now.
    static int DayCount();

    /// Acts on the remote value.
    void OnSetting(const std::string& value);
    /// The day's random level, picking a new one when the day has changed; empty when there is
    /// none to pick.
    std::string GetRandomLvl();

    void Start() override;

  private:
    void Show(bool shown);
    void Fill(const std::string& name);
    void LoadLevel();
    void LoadRandom();
    engine::SubscriptionId catalogueWait_ = 0;
    services::Lifetime life_ = services::MakeLifetime();
};

}  // namespace game
