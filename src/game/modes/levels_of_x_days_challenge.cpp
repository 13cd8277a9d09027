/*
 * Keeps the state of a challenge lasting several days and stores each change in preferences.
 * StartOrContinueChallenge reads that state back, settles the challenge first and then the day,
 * and leaves both either continued, moved on or started again. StartNewTodayChallenge draws the
 * day's levels, CompleteLevel marks them, and the last win runs through FinishTodayChallenge to
 * FinishChallenge. State is changed and stored before the matching event is raised, so listeners
 * can query the engine at once.
 */
#include "game/modes/levels_of_x_days_challenge.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/scene/log.hpp"
#include "engine/storage/preferences.hpp"

namespace game {

namespace {

using Event = ChallengeEventDispatcher::ChallengeEventName;
using namespace std::chrono;

// Positions in PREFS_KEYS: both must keep the same order, or values are read from and written to
// the wrong keys.
enum KeyIndex {
    kStartedAt,
    kTodayStartedAt,
    kDaysCompleted,
    kTodayCompleted,
    kCompletedList,
    kHistory,
    kTodayLevels,
};

constexpr hours kDay{24};

engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}

ChallengeSpan Remaining(ChallengeTime end, ChallengeTime now) {
    // Negative once the end has passed; callers that show it must cut it off themselves.
    return duration_cast<seconds>(end - now);
}

}  // namespace

std::string ToIsoText(ChallengeTime time) {
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(time));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::optional<ChallengeTime> FromIsoText(const std::string& text) {
    std::tm utc{};
    char zone = 0;
    int consumed = 0;
    // Seven fields must be read, as %n is not counted, and the text must end right after the Z.
    // Empty text fails here as well.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                    &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &zone, &consumed) != 7 ||
        zone != 'Z' || consumed != static_cast<int>(text.size())) {
        return std::nullopt;
    }
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // Writing the time back and comparing also refuses fields without leading zeros: 2025-3-9 is
    // read, but comes back as 2025-03-09.
    const ChallengeTime time = system_clock::from_time_t(timegm(&utc));
    // A date such as 31 February normalises to another day: refuse it.
    if (ToIsoText(time) != text) return std::nullopt;
    return time;
}

// In the order of KeyIndex. These names are on players' devices: a changed one leaves its stored
// progress unread.
const std::vector<std::string> BaseLevelsOfXDaysChallenge::PREFS_KEYS = {
    "challenge_started_at",
    "challenge_today_started_at",
    "challenge_days_completed_count",
    "challenge_is_today_challenge_completed",
    "challenge_completed_levels_list",
    "challenge_completed_levels_history",
    "challenge_levels_for_today_list",
};

BaseLevelsOfXDaysChallenge::BaseLevelsOfXDaysChallenge(
    std::shared_ptr<const IChallengeConfiguration> configuration, std::shared_ptr<ILevelsProvider> provider,
    engine::Random& random)
    : ChallengeConfiguration(std::move(configuration)),
      LevelsProvider(std::move(provider)),
      random_(random) {}

std::string BaseLevelsOfXDaysChallenge::Key(const std::string& name) const {
    // The title is part of each key, so a configuration with a new title finds no stored start and
    // begins a fresh challenge, while the old title's values stay where they are.
    return ChallengeConfiguration->GetTitle() + "_" + name;
}

// Queries.

std::vector<std::string> BaseLevelsOfXDaysChallenge::GetLevelsForTodayChallenge() const {
    std::vector<std::string> names;
    for (const auto& [name, won] : ChallengeLevelsForTodayList) names.push_back(name);
    return names;
}

std::vector<std::string> BaseLevelsOfXDaysChallenge::GetNotCompletedLevelsForToday() const {
    std::vector<std::string> names;
    for (const auto& [name, won] : ChallengeLevelsForTodayList) {
        if (!won) names.push_back(name);
    }
    return names;
}

int BaseLevelsOfXDaysChallenge::GetTodayCompletedLevelsCount() const {
    return static_cast<int>(std::count_if(ChallengeLevelsForTodayList.begin(),
                                          ChallengeLevelsForTodayList.end(),
                                          [](const auto& level) { return level.second; }));
}

uint8_t BaseLevelsOfXDaysChallenge::GetChallengeDurationInDays() const {
    return ChallengeConfiguration->GetNumberOfDays();
}

uint8_t BaseLevelsOfXDaysChallenge::GetX2BonusMultiplier() const {
    return ChallengeConfiguration->GetX2BonusMultiplier();
}

bool BaseLevelsOfXDaysChallenge::IsChallengeTimeExpired() const {
    // False while nothing has started. Seven days from 1 March 08:00 are over just after 8 March
    // 08:00; the exact end still counts as inside.
    return ChallengeStartedAt && Now() > *ChallengeStartedAt + kDay * GetChallengeDurationInDays();
}

bool BaseLevelsOfXDaysChallenge::IsTimeForNewChallenge() const {
    // One day later than the expiry above: for a start on 1 March 08:00 and seven days, just after
    // 9 March 08:00.
    return ChallengeStartedAt && Now() > *ChallengeStartedAt + kDay * (GetChallengeDurationInDays() + 1);
}

bool BaseLevelsOfXDaysChallenge::IsTodayChallengeTimeExpired() const {
    return ChallengeTodayStartedAt && Now() > *ChallengeTodayStartedAt + kDay;
}

ChallengeSpan BaseLevelsOfXDaysChallenge::GetTodayChallengeTimeLeft() const {
    if (!ChallengeTodayStartedAt) return ChallengeSpan::zero();
    return Remaining(*ChallengeTodayStartedAt + kDay, Now());
}

ChallengeSpan BaseLevelsOfXDaysChallenge::GetNextChallengeTime() const {
    if (!ChallengeStartedAt) return ChallengeSpan::zero();
    return Remaining(*ChallengeStartedAt + kDay * (GetChallengeDurationInDays() + 1), Now());
}

bool BaseLevelsOfXDaysChallenge::IsChallengeAllDaysCompleted() const {
    // An exact match. A count above the duration, possible when the configuration gets shorter, is
    // not a win; StartOrContinueChallenge restarts in that case.
    return DaysCompletedCount == GetChallengeDurationInDays();
}

// Commands.

void BaseLevelsOfXDaysChallenge::AddEventListener(Event event, std::function<void()> action) {
    ChallengeEventDispatcher.AddEventListener(event, std::move(action));
}

// Resets the challenge but not the day: the day's stamp and levels stay until
// StartNewTodayChallenge replaces them. The history of won levels is kept too, so the next draws
// still prefer levels not yet won.
void BaseLevelsOfXDaysChallenge::StartNewChallenge() {
    DaysCompletedCount = 0;
    IsTodayChallengeCompleted = false;
    ChallengeStartedAt = Now();
    CompletedLevelsList.clear();
    Prefs().SetString(Key(PREFS_KEYS[kStartedAt]), ToIsoText(*ChallengeStartedAt));
    StoreList();
    Prefs().SetInt(Key(PREFS_KEYS[kDaysCompleted]), 0);
    Prefs().SetInt(Key(PREFS_KEYS[kTodayCompleted]), 0);
    ChallengeEventDispatcher.Dispatch(Event::OnChallengeStarted);
}

void BaseLevelsOfXDaysChallenge::ResetChallenge() {
    ChallengeStartedAt.reset();
    Prefs().SetString(Key(PREFS_KEYS[kStartedAt]), "");
    DaysCompletedCount = 0;
    Prefs().SetInt(Key(PREFS_KEYS[kDaysCompleted]), 0);
    // Unlike StartNewChallenge this forgets which levels were won, so they can be drawn again as
    // new.
    CompletedLevelsHistory.clear();
    StoreHistory();
    ChallengeEventDispatcher.Dispatch(Event::OnChallengeResetted);
}

void BaseLevelsOfXDaysChallenge::ResetTodayChallenge() {
    // Without a stamp the next StartNewTodayChallenge begins at the current time, whether forced
    // or not.
    ChallengeTodayStartedAt.reset();
    Prefs().SetString(Key(PREFS_KEYS[kTodayStartedAt]), "");
    IsTodayChallengeCompleted = false;
    Prefs().SetInt(Key(PREFS_KEYS[kTodayCompleted]), 0);
    ChallengeEventDispatcher.Dispatch(Event::OnTodayChallengeResetted);
}

void BaseLevelsOfXDaysChallenge::StartNewTodayChallenge(bool force) {
    IsTodayChallengeCompleted = false;
    Prefs().SetInt(Key(PREFS_KEYS[kTodayCompleted]), 0);
    // Days follow each other without a gap: one started Monday 08:00 is followed by one from
    // Tuesday 08:00, so a player returning Tuesday 20:00 has 12 hours left. Only a first or a
    // forced day starts now.
    ChallengeTodayStartedAt = (!ChallengeTodayStartedAt || force) ? Now() : *ChallengeTodayStartedAt + kDay;
    Prefs().SetString(Key(PREFS_KEYS[kTodayStartedAt]), ToIsoText(*ChallengeTodayStartedAt));
    ChallengeLevelsForTodayList.clear();
    // The draw reads DaysCompletedCount, so the count must be settled before the day starts.
    for (const std::string& name : DrawLevels()) ChallengeLevelsForTodayList.emplace_back(name, false);
    StoreDay();
    ChallengeEventDispatcher.Dispatch(Event::OnTodayChallengeStarted);
}

void BaseLevelsOfXDaysChallenge::CompleteLevel(const std::string& name) {
    for (auto& [level, won] : ChallengeLevelsForTodayList) {
        if (level == name) won = true;
    }
    // Stored before the day can finish, because FinishTodayChallenge empties the list in memory.
    StoreDay();
    // A level won twice is added to this list twice, while the history, a map, and the day's flags
    // do not change.
    CompletedLevelsList.push_back(name);
    StoreList();
    CompletedLevelsHistory[name] = true;
    StoreHistory();
    // A day whose draw found fewer than five distinct levels is done when all of them are won.
    const int levels = static_cast<int>(ChallengeLevelsForTodayList.size());
    // The completed flag guards against counting a day twice: after a restart the stored list of a
    // won day is loaded again with all its flags set, and replaying one of its levels would
    // otherwise add another day.
    if (levels > 0 && GetTodayCompletedLevelsCount() == std::min<int>(levels, NumberOfLevelsPerDay) &&
        !IsTodayChallengeCompleted) {
        FinishTodayChallenge();
    }
}

void BaseLevelsOfXDaysChallenge::FinishTodayChallenge() {
    ++DaysCompletedCount;
    Prefs().SetInt(Key(PREFS_KEYS[kDaysCompleted]), DaysCompletedCount);
    // In memory only: the stored list keeps the won day for the next opening's view.
    ChallengeLevelsForTodayList.clear();
    IsTodayChallengeCompleted = true;
    Prefs().SetInt(Key(PREFS_KEYS[kTodayCompleted]), 1);
    ChallengeEventDispatcher.Dispatch(Event::OnTodayChallengeFinished);
    if (IsChallengeAllDaysCompleted()) FinishChallenge();
}

void BaseLevelsOfXDaysChallenge::FinishChallenge() {
    // Only announces the win. When the next challenge may begin is decided by time in
    // StartOrContinueChallenge.
    ChallengeEventDispatcher.Dispatch(Event::OnChallengeFinished);
}

void BaseLevelsOfXDaysChallenge::DeleteAllLocalData() {
    // Removes the stored values of this title only; the state in memory stays as it is.
    for (const std::string& name : PREFS_KEYS) Prefs().DeleteKey(Key(name));
}

void BaseLevelsOfXDaysChallenge::RestartAll() {
    // Both resets come first: emptying the day's stamp is what makes StartOrContinueChallenge draw
    // a new day afterwards.
    ResetChallenge();
    ResetTodayChallenge();
    StartNewChallenge();
}

// Can be called repeatedly on a running engine, as the panel does when time runs out. What counts
// is the stored state, which replaces the one in memory.
void BaseLevelsOfXDaysChallenge::StartOrContinueChallenge() {
    const std::string startText = Prefs().GetString(Key(PREFS_KEYS[kStartedAt]));
    if (startText.empty()) {
        StartNewChallenge();
    } else {
        ChallengeStartedAt = FromIsoText(startText);
        if (!ChallengeStartedAt || !LoadState()) {
            engine::log::Warning("The stored seven-day challenge could not be read; it starts again.");
            RestartAll();
        } else if (DaysCompletedCount > GetChallengeDurationInDays() ||
                   (IsChallengeTimeExpired() && DaysCompletedCount < GetChallengeDurationInDays())) {
            // The configuration now has fewer days than were already completed, or the week ran out
            // before it was won.
            RestartAll();
        } else if (IsChallengeTimeExpired() && IsTodayChallengeCompleted && IsChallengeAllDaysCompleted() &&
                   IsTimeForNewChallenge()) {
            StartNewChallenge();
        } else {
            ChallengeEventDispatcher.Dispatch(Event::OnChallengeContinued);
        }
    }
    // Read only now, since a restart above has just emptied it. An empty stamp with no completed
    // day means that a day has yet to be started.
    const std::string todayText = Prefs().GetString(Key(PREFS_KEYS[kTodayStartedAt]));
    if (IsTodayChallengeCompleted || !todayText.empty()) {
        ContinueToday(todayText);
    } else {
        StartNewTodayChallenge(false);
    }
}

void BaseLevelsOfXDaysChallenge::ContinueToday(const std::string& todayText) {
    ChallengeTodayStartedAt = FromIsoText(todayText);
    // A day is missed if its stamp cannot be read or its 24 hours passed without a win. This also
    // covers a player who stayed away after a won day: the following day was given the next 24
    // hours and can itself be over already.
    const bool missed =
        !ChallengeTodayStartedAt || (IsTodayChallengeTimeExpired() && !IsTodayChallengeCompleted);
    if (missed) {
        // The day is reset before the new one starts; with the old stamp still there, it would
        // begin 24 hours after that and not now.
        ResetTodayChallenge();
        ResetChallenge();
        StartNewChallenge();
        StartNewTodayChallenge(false);
    } else if (!IsTodayChallengeTimeExpired() || IsChallengeAllDaysCompleted()) {
        ChallengeEventDispatcher.Dispatch(Event::OnTodayChallengeContinued);
    } else {
        StartNewTodayChallenge(false);
    }
}

bool BaseLevelsOfXDaysChallenge::LoadState() {
    engine::Preferences& prefs = Prefs();
    const int days = prefs.GetInt(Key(PREFS_KEYS[kDaysCompleted]));
    // The count is kept in one byte; without this check a stored 256 would turn into 0.
    if (days < 0 || days > 255) return false;
    DaysCompletedCount = static_cast<uint8_t>(days);
    IsTodayChallengeCompleted = prefs.GetInt(Key(PREFS_KEYS[kTodayCompleted])) > 0;
    // Emptied first because this can run again on the same engine, and today's levels are appended
    // below.
    CompletedLevelsList.clear();
    CompletedLevelsHistory.clear();
    ChallengeLevelsForTodayList.clear();
    try {
        const std::string list = prefs.GetString(Key(PREFS_KEYS[kCompletedList]));
        if (!list.empty()) CompletedLevelsList = nlohmann::json::parse(list).get<std::vector<std::string>>();
        const std::string history = prefs.GetString(Key(PREFS_KEYS[kHistory]));
        if (!history.empty()) {
            const nlohmann::json parsed = nlohmann::json::parse(history);
            for (auto it = parsed.begin(); it != parsed.end(); ++it)
                CompletedLevelsHistory[it.key()] = it->get<bool>();
        }
        const std::string today = prefs.GetString(Key(PREFS_KEYS[kTodayLevels]));
        if (!today.empty()) {
            // The ordered type keeps the levels in the order they were drawn, and so the rows in
            // the same order; the plain one would sort them by name.
            const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(today);
            for (auto it = parsed.begin(); it != parsed.end(); ++it) {
                ChallengeLevelsForTodayList.emplace_back(it.key(), it->get<bool>());
            }
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

void BaseLevelsOfXDaysChallenge::StoreDay() const {
    nlohmann::ordered_json day = nlohmann::ordered_json::object();
    // Names are keys, so equal ones would merge into one entry; DrawLevels hands out distinct
    // names.
    for (const auto& [name, won] : ChallengeLevelsForTodayList) day[name] = won;
    Prefs().SetString(Key(PREFS_KEYS[kTodayLevels]), day.dump());
}

void BaseLevelsOfXDaysChallenge::StoreList() const {
    Prefs().SetString(Key(PREFS_KEYS[kCompletedList]), nlohmann::json(CompletedLevelsList).dump());
}

void BaseLevelsOfXDaysChallenge::StoreHistory() const {
    nlohmann::json history = nlohmann::json::object();
    for (const auto& [name, won] : CompletedLevelsHistory) history[name] = won;
    Prefs().SetString(Key(PREFS_KEYS[kHistory]), history.dump());
}

// The draw.

std::string BaseLevelsOfXDaysChallenge::DrawDifficulty() const {
    const auto& days = ChallengeConfiguration->GetChancesPerDayPerDifficulty();
    if (days.empty()) return "easy";
    // Each completed day moves on to the next entry, and days beyond the end use the last one:
    // with three entries, the fifth day takes the third.
    const auto& day = days[std::min<size_t>(DaysCompletedCount, days.size() - 1)];
    // A number from 1 to 100 is held against the running sum of the chances. With 50, 30, 15 and
    // 5, up to 50 is easy, up to 80 medium, up to 95 hard and the rest expert. If the chances add
    // up to less than 100, what remains is easy.
    const int r = random_.Range(1, 101);
    int sum = day.ChanceEasy;
    if (r <= sum) return "easy";
    if (r <= (sum += day.ChanceMedium)) return "medium";
    if (r <= (sum += day.ChanceHard)) return "hard";
    if (r <= (sum += day.ChanceExpert)) return "expert";
    return "easy";
}

std::vector<std::string> BaseLevelsOfXDaysChallenge::DrawLevels() {
    std::vector<std::string> history;
    for (const auto& [name, won] : CompletedLevelsHistory) history.push_back(name);
    std::vector<std::string> drawn;
    bool fallback = false;
    // A try can add nothing, so the number of tries is limited; otherwise a catalogue with too few
    // levels would never end the loop. The result may then be shorter than a full day, or empty.
    for (int attempt = 0; attempt < kDrawTries && drawn.size() < NumberOfLevelsPerDay; ++attempt) {
        const std::string difficulty = DrawDifficulty();
        // Levels already drawn today are left out too, so that a list with few unwon levels goes on
        // to won ones rather than drawing the same few again.
        std::vector<std::string> exclude = history;
        exclude.insert(exclude.end(), drawn.begin(), drawn.end());
        std::string name = LevelsProvider->GetRandomLevelByDifficultyExcludeCompleted(difficulty, &exclude);
        if (name.empty()) {
            // No unwon level of this difficulty is left, so any of them will do. The flag lets a
            // won level pass the test below, and it stays set for the rest of the draw.
            name = LevelsProvider->GetRandomLevelByDifficulty(difficulty);
            fallback = true;
        }
        const bool known = std::find(drawn.begin(), drawn.end(), name) != drawn.end();
        const bool done = CompletedLevelsHistory.count(name) != 0;
        // An empty list of that difficulty gives nothing to take.
        if (name.empty() || known || (done && !fallback)) continue;
        drawn.push_back(name);
    }
    return drawn;
}

}  // namespace game
