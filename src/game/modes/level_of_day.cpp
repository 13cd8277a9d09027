/*
 * Shows one cloud level on the menu and keeps its pick and its paid day in preferences. Start
 * fills the row with the stored pick, then asks the backend; OnSetting turns the answer into a
 * hidden row, a fixed name or the device's own pick. For the own pick, LoadLevel waits until the
 * cloud lists hold names, and LoadRandom shows what GetRandomLvl keeps or draws. The age of the
 * pick and the paid day are both measured with DayCount.
 */
#include "game/modes/level_of_day.hpp"

#include <ctime>

#include "engine/device/wall_clock.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/account_services.hpp"
#include "game/accounts/login_states.hpp"
#include "game/notifications/notifications.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_cloud.hpp"

namespace game {

namespace {

engine::Preferences& Prefs() {
    return engine::Preferences::Shared();
}

// Broken down in UTC, so the day turns at the same instant in every time zone.
std::tm UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::wall_clock::Now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    return utc;
}

}  // namespace

// Counts in hours: neighbouring days of a year differ by 24, which is why callers compare against
// DAY_LENGTH_IN_HOURS. 1 January 2025 gives 2025 x 8760 + 24 = 17739024, and 2 January gives
// 17739048.
int LevelOfDay::DayCount() {
    const std::tm utc = UtcNow();
    // Day of the year counted from 1, as a calendar shows it.
    return (utc.tm_year + 1900) * 8760 + (utc.tm_yday + 1) * DAY_LENGTH_IN_HOURS;
}

bool LevelOfDay::CompletedToday() {
    // Both values must agree: the flag alone would still read as paid on a later day of a fixed
    // level, since here only a new random pick sets it back to 0.
    return Prefs().GetInt(LevelOfDayCompletedKey) == 1 &&
           Prefs().GetInt(LevelOfDayCompletedDayKey) == DayCount();
}

void LevelOfDay::ClaimReward() {
    Prefs().SetInt(LevelOfDayCompletedKey, 1);
    Prefs().SetInt(LevelOfDayCompletedDayKey, DayCount());
}

void LevelOfDay::Start() {
    services::Backend* backend = AccountServices::Get().backend;
    if (!Login::States::IsFullAcc() || backend == nullptr) {
        Show(false);
        return;
    }
    // The answer may come after this component is gone, so the callback holds a handle and checks
    // it.
    engine::Handle<LevelOfDay> self(this);
    backend->GetTitleData({"LevelOfDay"},
                          {life_,
                           [self](const services::TextMap& values) {
                               auto found = values.find("LevelOfDay");
                               // An answer without the setting leaves the row as it stands, with
                               // the stored pick if there is one.
                               if (found == values.end()) return;
                               if (LevelOfDay* me = self.Get()) me->OnSetting(found->second);
                           },
                           [](const services::Error& error) { engine::log::Error("{}", error.message); }});
    // The last pick shows before the answer arrives.
    const std::string last = Prefs().GetString(LevelOfDayNameKey);
    if (!last.empty()) Fill(last);
}

void LevelOfDay::Show(bool shown) {
    if (engine::Object* o = panel.Get()) o->SetActive(shown);
    if (ConstructorLevelButton* row = levelButton.Get()) row->GetObject().SetActive(shown);
}

void LevelOfDay::Fill(const std::string& name) {
    ConstructorLevelButton* row = levelButton.Get();
    // Leaves before Show, so the panel does not appear around a missing or unnamed row.
    if (!row || name.empty()) return;
    Show(true);
    row->InitLevelOfDay(name);
}

void LevelOfDay::OnSetting(const std::string& value) {
    if (value.empty()) {
        Show(false);
    } else if (value == "?") {
        LoadLevel();
    } else {
        Fill(value);
    }
}

void LevelOfDay::LoadLevel() {
    // The catalogue may already be here (read while another scene was shown): pick at once.
    if (!LevelCloud::onlineMapNames().empty()) {
        LoadRandom();
        return;
    }
    catalogueWait_ = LevelCloud::OnLevelsLoad.Subscribe(*this, [this] {
        // Unsubscribing first makes this a single wait: later catalogue reads do not run the pick
        // again.
        LevelCloud::OnLevelsLoad.Unsubscribe(catalogueWait_);
        LoadRandom();
    });
}

void LevelOfDay::LoadRandom() {
    const std::string pick = GetRandomLvl();
    if (pick.empty()) {
        Show(false);
        return;
    }
    Fill(pick);
}

std::string LevelOfDay::GetRandomLvl() {
    std::string name = Prefs().GetString(LevelOfDayNameKey);
    const int last = Prefs().GetInt(LevelOfDayLastUpdateKey);
    const int now = DayCount();
    engine::log::Info("{} {} {} {}", now, last, UtcNow().tm_yday + 1, last + DAY_LENGTH_IN_HOURS >= now);
    // On the day of the pick now equals last, so the stored name stays; a day later now is last +
    // 24 and a new one is drawn. A clock set back keeps the name too.
    if (now < last + DAY_LENGTH_IN_HOURS && !name.empty()) return name;

    engine::Random& random = engine::World().GetRandom();
    const bool hard = random.Range(0, 2) != 0;
    const std::vector<std::string>& first = hard ? LevelCloud::hardMapNames() : LevelCloud::expertMapNames();
    const std::vector<std::string>& other = hard ? LevelCloud::expertMapNames() : LevelCloud::hardMapNames();
    // A world without levels of the drawn band offers one of the other.
    const std::vector<std::string>& list = first.empty() ? other : first;
    // With both bands empty the old name, possibly empty, is returned and the stamp is left alone,
    // so the next call tries again.
    if (list.empty()) return name;
    std::string pick = list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];

    engine::log::Info("save {}", now);
    // Stamp and name are saved together so that later calls today return this pick. The paid flag
    // drops to 0 because the new level has not been won yet.
    Prefs().SetInt(LevelOfDayLastUpdateKey, now);
    Prefs().SetString(LevelOfDayNameKey, pick);
    Prefs().SetInt(LevelOfDayCompletedKey, 0);
    Notifications::ScheduleNextOneDayChallengeNotification(
        std::chrono::floor<std::chrono::seconds>(engine::wall_clock::Now()) + std::chrono::hours(24),
        DAY_LENGTH_IN_HOURS);
    return pick;
}

}  // namespace game
