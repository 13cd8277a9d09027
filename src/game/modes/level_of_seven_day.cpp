/*
 * Connects the menu panel to the challenge engine. Start leads through RequestConfiguration and
 * OnConfiguration to InitChallenge, which builds the engine, adds its listeners, lets it start or
 * continue and then draws the view. From there a routine calls Tick once a second, and Tick moves
 * the engine on when a day or a week has run out. The engine is held both by the panel and by a
 * static pointer, so the static entry points work on the same state as the rows, and answer with
 * false or 0 while there is none.
 */
#include "game/modes/level_of_seven_day.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/login_states.hpp"
#include "game/ads/ads_log.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/results_ads.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/spark_burst.hpp"
#include "game/notifications/notifications.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

namespace {

using Event = ChallengeEventDispatcher::ChallengeEventName;

// The cloud's difficulty lists as they are at each draw: a catalogue read replaces them.
class CloudLevelsProvider : public AbstractLevelsProvider {
  public:
    using AbstractLevelsProvider::AbstractLevelsProvider;
    // The lists are read from LevelCloud at each call and not stored here, so a draw sees the
    // latest catalogue.
    [[nodiscard]] const List& GetLevelsSourceByDifficulty(const std::string& difficulty) const override {
        return Pick(difficulty, LevelCloud::easyMapNames(), LevelCloud::mediumMapNames(),
                    LevelCloud::hardMapNames(), LevelCloud::expertMapNames());
    }
};

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// Turns a remaining span into the moment it ends, in whole seconds.
NotificationTime FireIn(ChallengeSpan span) {
    return std::chrono::floor<std::chrono::seconds>(engine::wall_clock::Now()) + span;
}

void Design(const std::string& name) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics) a->Event(name);
}

void AdEvent(const std::string& action) {
    if (services::Analytics* a = AccountServices::Get().gameAnalytics)
        a->AdEvent(action, ads::kAdNetworkLabel, "DailyMoreLevels");
}

}  // namespace

// Static entry points.

void LevelOfSevenDay::MarkLevelAsCompleted(const std::string& levelName) {
    // The pointer is copied by reference from the static one, which is null until a panel has
    // built its engine; wins before that are ignored.
    auto& challenge = _levelsOfSevenDaysChallengeInstance;
    if (!challenge || challenge->IsTodayChallengeTimeExpired()) return;
    const std::vector<std::string> today = challenge->GetLevelsForTodayChallenge();
    // Today's list includes levels already won, so replaying one of them passes this test again.
    // Once the day is finished the engine empties its list, and further wins stop here.
    if (std::find(today.begin(), today.end(), levelName) == today.end()) return;
    challenge->CompleteLevel(levelName);
}

bool LevelOfSevenDay::CompletedAllThisWeek() {
    return _levelsOfSevenDaysChallengeInstance &&
           _levelsOfSevenDaysChallengeInstance->IsChallengeAllDaysCompleted();
}

bool LevelOfSevenDay::IsDayCompleted() {
    return _levelsOfSevenDaysChallengeInstance &&
           _levelsOfSevenDaysChallengeInstance->GetIsTodayChallengeCompleted();
}

int LevelOfSevenDay::GetChallengeDurationInDays() {
    return _levelsOfSevenDaysChallengeInstance
               ? _levelsOfSevenDaysChallengeInstance->GetChallengeDurationInDays()
               : 0;
}

int LevelOfSevenDay::GetX2BonusMultiplier() {
    return _levelsOfSevenDaysChallengeInstance ? _levelsOfSevenDaysChallengeInstance->GetX2BonusMultiplier()
                                               : 0;
}

void LevelOfSevenDay::AddCurrentWeekEarnedCoins(int amount) {
    // The total lives in memory and is written out at each change; Start reads it back and a new
    // challenge sets it to 0.
    CurrentWeekEarnedCoinsSum += amount;
    engine::log::Info("Try to add week earned coins. Emount: {}. Current week earned total: {}", amount,
                      CurrentWeekEarnedCoinsSum);
    engine::Preferences::Shared().SetInt(PREFS_KEY_CURRENT_WEEK_EARNED_COINS_SUM, CurrentWeekEarnedCoinsSum);
}

namespace {
// The challenge a bonus belongs to: its title and its start.
std::string ChallengeId() {
    // Title and start time belong to the base class and not to the interface, hence the cast. The
    // result is empty when there is no engine or it has not started.
    auto* challenge =
        dynamic_cast<BaseLevelsOfXDaysChallenge*>(LevelOfSevenDay::_levelsOfSevenDaysChallengeInstance.get());
    if (!challenge || !challenge->ChallengeStartedAt) return {};
    return challenge->ChallengeConfiguration->GetTitle() + " " + ToIsoText(*challenge->ChallengeStartedAt);
}
}  // namespace

bool LevelOfSevenDay::IsWeekBonusPaid() {
    const std::string id = ChallengeId();
    // Without a challenge the bonus counts as paid, so none is given. Otherwise the stored text
    // must match title and start exactly; a new challenge has another start, so its bonus is open
    // again without any reset.
    return id.empty() || engine::Preferences::Shared().GetString(PREFS_KEY_WEEK_BONUS_PAID) == id;
}

void LevelOfSevenDay::MarkWeekBonusPaid() {
    engine::Preferences::Shared().SetString(PREFS_KEY_WEEK_BONUS_PAID, ChallengeId());
}

std::string LevelOfSevenDay::TimerText(ChallengeSpan span) {
    // Negative spans are cut to 0 and the hours wrap at 24, so whole days are left out: 3661
    // seconds read 01:01:01, and so do 90061.
    long long s = std::max<long long>(0, span.count());
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

// The panel.

void LevelOfSevenDay::Start() {
    CurrentWeekEarnedCoinsSum = engine::Preferences::Shared().GetInt(PREFS_KEY_CURRENT_WEEK_EARNED_COINS_SUM);
    SetShown(completedAllLevels, false);
    SetShown(greetings, false);
    SetShown(watchAdsGO, false);
    if (engine::ui::Button* ad = watchAds.Get()) ad->onClick.Subscribe(*this, [this] { GetLevelsByAd(); });
    for (auto& timer : timers) {
        if (timer) timer->text.clear();
    }
    // The rows stay hidden until LoadLevels has names for them, which needs both the configuration
    // and the cloud lists.
    ShowRows(false);
    RequestConfiguration();
}

void LevelOfSevenDay::ShowRows(bool shown) {
    for (auto& row : buttons) {
        if (row) row->GetObject().SetActive(shown);
    }
}

void LevelOfSevenDay::ShowBody(bool shown) {
    SetShown(sevenDayScreen, shown);
}

void LevelOfSevenDay::RequestConfiguration() {
    services::Backend* backend = AccountServices::Get().backend;
    if (!Login::States::IsFullAcc() || backend == nullptr) {
        ShowBody(false);
        return;
    }
    // The panel may be closed before the answer arrives; the handle then gives null and the answer
    // is dropped.
    engine::Handle<LevelOfSevenDay> self(this);
    backend->GetTitleData({"SevenDaysChallengeConfig"},
                          {life_,
                           [self](const services::TextMap& values) {
                               auto found = values.find("SevenDaysChallengeConfig");
                               // If the key is missing the body is not hidden, but no challenge is
                               // built and the rows stay hidden.
                               if (found == values.end()) return;
                               if (LevelOfSevenDay* me = self.Get()) me->OnConfiguration(found->second);
                           },
                           [](const services::Error& error) { engine::log::Error("{}", error.message); }});
}

void LevelOfSevenDay::OnConfiguration(const std::string& text) {
    if (text.empty()) {
        ShowBody(false);
        return;
    }
    // The configuration is remote text and its constructor may throw on it. Unreadable text and
    // text that parses but is not valid both end with the body hidden, before an engine is built.
    try {
        challengeConfiguration = std::make_shared<JsonChallengeConfiguration>(text);
    } catch (const std::exception& e) {
        engine::log::Error("SevenDaysChallengeConfig: {}", e.what());
        ShowBody(false);
        return;
    }
    if (!challengeConfiguration->GetIsValid()) {
        ShowBody(false);
        return;
    }
    // Either list holding names is taken as a sign that the catalogue has been read; drawing
    // before that would give a day without levels.
    if (!LevelCloud::easyMapNames().empty() || !LevelCloud::onlineMapNames().empty()) {
        InitChallenge();
        return;
    }
    // The difficulty lists arrive with the catalogue; the subscription goes with this panel.
    catalogueWait_ = LevelCloud::OnLevelsLoad.Subscribe(*this, [this] {
        // A later catalogue read must not build a second engine and start a second timer routine,
        // so the wait ends with its first call.
        LevelCloud::OnLevelsLoad.Unsubscribe(catalogueWait_);
        InitChallenge();
    });
}

void LevelOfSevenDay::InitChallenge() {
    auto provider = std::make_shared<CloudLevelsProvider>(engine::World().GetRandom());
    LevelsOfSevenDaysChallenge = std::make_shared<BaseLevelsOfXDaysChallenge>(
        challengeConfiguration, provider, engine::World().GetRandom());
    // Replaces the engine of the previous menu opening. Progress is not lost, because
    // StartOrContinueChallenge reads it back from preferences.
    _levelsOfSevenDaysChallengeInstance = LevelsOfSevenDaysChallenge;
    ILevelsOfXDaysChallenge* challenge = LevelsOfSevenDaysChallenge.get();

    // The engine outlives this panel (play mode marks wins through it): its listeners hold the
    // panel by handle and the engine by plain pointer, since the engine owns them.
    engine::Handle<LevelOfSevenDay> self(this);
    // The listeners are added before StartOrContinueChallenge below, which raises these very
    // events. The coins are reset outside the handle check, so that a challenge started without a
    // living panel also begins at 0.
    challenge->AddEventListener(Event::OnChallengeStarted, [self, challenge] {
        CurrentWeekEarnedCoinsSum = 0;
        engine::Preferences::Shared().SetInt(PREFS_KEY_CURRENT_WEEK_EARNED_COINS_SUM, 0);
        if (LevelOfSevenDay* me = self.Get()) {
            // A new week greets the player for a few seconds over the card's header.
            SetShown(me->greetings, true);
            me->Invoke(me->greetingSeconds, [self] {
                if (LevelOfSevenDay* panel = self.Get()) SetShown(panel->greetings, false);
            });
        }
        // The first argument is when the next challenge is due, one day after this one's last day.
        // The second is 24 hours for each challenge day: 168 for seven.
        Notifications::ScheduleNextSevenDaysChallengeNotification(
            FireIn(challenge->GetNextChallengeTime()), 24.0 * challenge->GetChallengeDurationInDays());
    });
    challenge->AddEventListener(Event::OnChallengeContinued, [challenge] {
        Notifications::ScheduleNextSevenDaysChallengeNotification(
            FireIn(challenge->GetNextChallengeTime()), 24.0 * challenge->GetChallengeDurationInDays());
    });
    auto newDay = [challenge] {
        Notifications::ScheduleNextSevenDaysNewDayChallengeNotification(
            FireIn(challenge->GetNextTodayChallengeTime()), 24.0);
    };
    challenge->AddEventListener(Event::OnTodayChallengeStarted, newDay);
    challenge->AddEventListener(Event::OnTodayChallengeContinued, newDay);

    // The engine must have its day before the view is drawn, since LoadLevels reads today's list
    // from it.
    challenge->StartOrContinueChallenge();
    ShowBody(true);
    ResetView();
    StartRoutine(TimerRoutine(self));
}

void LevelOfSevenDay::LoadLevels() {
    ILevelsOfXDaysChallenge& challenge = *LevelsOfSevenDaysChallenge;
    const std::vector<std::string> today = challenge.GetLevelsForTodayChallenge();
    const bool dayDone = challenge.GetIsTodayChallengeCompleted();
    const std::vector<std::string> open = challenge.GetNotCompletedLevelsForToday();
    if (today.empty() && !dayDone) engine::log::Error("zero levels at LoadLevels");
    // A finished day has an empty list in memory, so it is answered with 1 before the division.
    // Otherwise the bar shows the won share: five levels with three still open give 2 / 5 = 0.4.
    if (fillerImage) {
        fillerImage(dayDone ? 1.0f
                    : today.empty()
                        ? 0.0f
                        : static_cast<float>(today.size() - open.size()) / static_cast<float>(today.size()));
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        ConstructorLevelButton* row = buttons[i].Get();
        if (!row) continue;
        // Open levels fill the rows from the top, so a won level makes the ones below it move up.
        // Rows left over are hidden, and so are all of them once the day is done.
        const bool shown = !dayDone && i < open.size();
        row->GetObject().SetActive(shown);
        if (shown) row->InitLevel7OfDay(open[i]);
    }
    SetShown(watchAdsGO, dayDone);
    // The whole week won: the banner says so over the day's own message.
    SetShown(completedAllLevels, dayDone && challenge.IsChallengeAllDaysCompleted());
    // Stars are set before the animation, which needs the last one to be active.
    if (dayDone) {
        SetDays();
        PlayStarAnimation();
    }
}

void LevelOfSevenDay::SetDays() {
    const int done = LevelsOfSevenDaysChallenge ? LevelsOfSevenDaysChallenge->GetDaysCompletedCount() : 0;
    for (size_t i = 0; i < daysOfWeek.size(); ++i) {
        engine::ui::Image* star = daysOfWeek[i].Get();
        if (!star) continue;
        // With three days done, stars 0 to 2 show and the rest are hidden.
        star->GetObject().SetActive(static_cast<int>(i) < done);
        star->fillAmount = 1.0f;
    }
}

void LevelOfSevenDay::PlayStarAnimation() {
    if (daysOfWeek.empty() || !LevelsOfSevenDaysChallenge) return;
    const int done = LevelsOfSevenDaysChallenge->GetDaysCompletedCount();
    // The count is one ahead of the index: after the third day the star at index 2 drops. A count
    // of 0 falls back to the first star.
    const size_t index = done > 0 ? static_cast<size_t>(done - 1) : 0;
    if (index >= daysOfWeek.size()) return;
    engine::log::Info("PlayStarAnimation");
    StartRoutine(StarRoutine(daysOfWeek[index], engine::Handle<LevelOfSevenDay>(this)));
}

// Runs over many frames, during which the panel or the star can go away. It is therefore static,
// takes both as handles by value, and looks them up again after each wait.
engine::Routine LevelOfSevenDay::StarRoutine(engine::Handle<engine::ui::Image> star,
                                             engine::Handle<LevelOfSevenDay> self) {
    // The coins fall first; the star lands on the card the player then sees.
    co_await engine::Wait::Until([] {
        MoneyFall* rain = MoneyFall::_instance.Get();
        return rain == nullptr || !rain->GetObject().ActiveInHierarchy();
    });
    auto scale = [star](float value) {
        if (engine::ui::Image* image = star.Get()) {
            if (auto* rect = image->GetObject().Get<engine::ui::RectTransform>()) rect->scale = value;
        }
    };
    constexpr float kLarge = 5.0f;
    constexpr float kFall = 0.25f;
    scale(kLarge);
    co_await engine::Wait::RealSeconds(0.2f);
    float left = kFall;
    while (left > 0.0f) {
        // The scale falls in a straight line from 5 to 1 as the time left runs out: with 0.125 of
        // 0.25 seconds left it is 1 + 4 x 0.5 = 3.
        scale(1.0f + (kLarge - 1.0f) * (left / kFall));
        co_await engine::Wait::NextFrame();
        // Unscaled time, so the star also lands while the game's time is slowed or stopped.
        left -= engine::World().GetTime().unscaledDeltaTime;
    }
    // The last frame can overshoot the end of the fall, so the resting size is set exactly.
    scale(1.0f);
    LevelOfSevenDay* me = self.Get();
    engine::ui::Image* image = star.Get();
    if (!me || !image) co_return;
    AudioManager::PlaySound(me->starEndSound);
    // The spark goes beside the star, over the card, at the star's centre.
    engine::Object& on = image->GetObject();
    engine::Object* parent = on.Parent();
    auto* rect = on.Get<engine::ui::RectTransform>();
    auto* parentRect = parent ? parent->Get<engine::ui::RectTransform>() : nullptr;
    if (!parent || !rect || !parentRect) co_return;
    // The burst goes on the star's grandparent if there is one, otherwise on its parent.
    engine::Object* burstOn = parent->Parent() ? parent->Parent() : parent;
    const auto* burstRect = burstOn->Get<engine::ui::RectTransform>();
    const engine::Rect& at = rect->LocalRect();
    const engine::Rect& in = burstRect ? burstRect->LocalRect() : parentRect->LocalRect();
    // Subtracting the x and y of the surrounding rectangle makes the centre relative to its
    // corner: a centre at (120, 80) in a rectangle at (20, 30) becomes (100, 50).
    BurstSparks(me->sparkTemplate, *burstOn, at.Center() - engine::Vec2{in.x, in.y},
                engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}, 10);
}

void LevelOfSevenDay::ResetView() {
    LoadLevels();
    SetDays();
    // Fills the timer now rather than a second later, when the routine first calls Tick.
    Tick();
}

engine::Routine LevelOfSevenDay::TimerRoutine(engine::Handle<LevelOfSevenDay> self) {
    // Ends by itself once the panel is gone. The handle is read again after the wait, because the
    // panel can go away during that second.
    while (self.Alive()) {
        co_await engine::Wait::RealSeconds(1.0f);
        if (LevelOfSevenDay* me = self.Get()) me->Tick();
    }
}

void LevelOfSevenDay::Tick() {
    ILevelsOfXDaysChallenge* challenge = LevelsOfSevenDaysChallenge.get();
    if (!challenge) return;
    std::string text;
    const bool dayDone = challenge->GetIsTodayChallengeCompleted();
    const bool allDone = challenge->IsChallengeAllDaysCompleted();
    if (challenge->IsTodayChallengeTimeExpired() || allDone) {
        // The day ran out before it was won. The engine reads its stored state, finds the day
        // missed and starts the challenge over; ResetView then calls Tick again, which sets the
        // timer for the new day.
        if (!dayDone) {
            challenge->StartOrContinueChallenge();
            ResetView();
            return;
        }
        // A won week waits here, counting down to the next challenge, until the extra day after
        // its last one has passed too.
        if (allDone && !challenge->IsTimeForNewChallenge()) {
            text = TimerText(challenge->GetNextChallengeTime());
        } else {
            text = "New levels!";
            if (allDone) {
                challenge->StartOrContinueChallenge();
            } else {
                // Not forced, so the new day begins where the old one ended and not at this
                // moment.
                challenge->StartNewTodayChallenge(false);
            }
            // Not ResetView: its call of Tick would replace the text just chosen. The message
            // stays until the next tick shows the time left.
            LoadLevels();
            SetDays();
        }
    } else {
        text = TimerText(challenge->GetTodayChallengeTimeLeft());
    }
    for (auto& timer : timers) {
        if (timer) timer->text = text;
    }
}

void LevelOfSevenDay::GetLevelsByAd() {
    // Both events are sent for the press itself, even if no ads manager is there to show anything.
    Design("Ads:DailyMoreLevels_Show");
    AdEvent("show_rewarded_video");
    if (!AdsManager::_instance.Alive()) return;
    engine::Handle<LevelOfSevenDay> self(this);
    AdsManager::_instance->ShowRewardedAd([self](RewardInternal) {
        Design("Ads:DailyMoreLevels");
        AdEvent("reward_received_rewarded_video");
        LevelOfSevenDay* me = self.Get();
        // The reward can arrive after the menu has closed; then no new day is started.
        if (!me || !me->LevelsOfSevenDaysChallenge) return;
        // After a won week the count must go back to 0 first, because the draw takes its chances
        // from the number of completed days and a full count would still read as a won week.
        if (me->LevelsOfSevenDaysChallenge->IsChallengeAllDaysCompleted()) {
            me->LevelsOfSevenDaysChallenge->StartNewChallenge();
        }
        // Forced, so the new day has its full 24 hours from now, even if the finished one had time
        // left.
        me->LevelsOfSevenDaysChallenge->StartNewTodayChallenge(true);
        me->ResetView();
    });
}

}  // namespace game
