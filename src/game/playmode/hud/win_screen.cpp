// The win's writes, in the order they happen, and the win screen's texts and buttons.
#include "game/playmode/hud/win_screen.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/results_ads.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/money_fall.hpp"
#include "game/menus/training_list.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/notifications/notifications.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/playmode/hud/edit_level.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/hud/publish_level.hpp"
#include "game/playmode/hud/result_panel_parts.hpp"
#include "game/playmode/hud/retry_counter.hpp"

namespace game {
namespace {

// A jump or ground-jump record with this value counts as not set yet. The time record uses 0 for
// the same purpose.
constexpr int kNoRecord = 99999;
constexpr const char* kGold = "<color=#F6BF31>";
constexpr const char* kEnd = "</color>";

void Write(const engine::Handle<eui::Text>& text, std::string value) {
    if (eui::Text* t = text.Get()) t->text = std::move(value);
}

using result_panel::SetShown;
using result_panel::ShowVotes;

std::string Gold(const std::string& text) {
    return kGold + text + kEnd;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A win is one try more and one successful try more, in both documents.
void AddWinTries(const std::string& id, ChangeMap& catalogue, ChangeMap& scores) {
    LevelCloud::Scores::AddTriesChanges(LevelCloud::Scores::AddTries(id, true), catalogue, scores);
}

}  // namespace

// Both subscriptions name this screen as their owner. The exit button is wired in SetPanels and
// the next-level button only when a next level is found.
void WinScreen::OnCreate() {
    if (eui::Button* edit = editLevel.Get()) edit->onClick.Subscribe(*this, [] { EditPlayedLevel(); });
    result_panel::OnClick(shareButton, *this, [] { LogShareBtnClick(); });
}

void WinScreen::LogShareBtnClick() {
    analytics::LogEvent(IngameEvent::ShareInGameWin);
}

std::string WinScreen::TimeFormat(float seconds) {
    // Whole milliseconds first: a float such as 12.483 is stored as 12.48299..., which cut at the
    // millisecond would read 12:482.
    const long long total = std::llround(static_cast<double>(seconds) * 1000.0);
    // 75.25 s is 75250 ms: 1 minute, 75 - 60 = 15 seconds and 250 ms, written "01:15:250". Minutes
    // are not carried into hours, so an hour reads "60:00:000".
    const long long minutes = total / 60000;
    const long long wholeSeconds = total / 1000 - minutes * 60;
    const long long milliseconds = total % 1000;
    return fmt::format("{:02}:{:02}:{:03}", minutes, wholeSeconds, milliseconds);
}

// Writes the whole held level, so a new record must be put into its results before this is called.
// Init calls it once for each record beaten, up to three times in a win. A failed save is logged
// and goes no further, so the rest of the win screen is still filled in.
void WinScreen::SaveOwnLevel() const {
    if (LevelBuilder::onlineLevel || LevelBuilder::trainingLevel || LevelBuilder::storyLevel) return;
    try {
        SaveManager::SaveLevel(LevelBuilder::_LevelForBuild);
    } catch (const std::exception& e) {
        engine::log::Error("could not save the records of {}: {}",
                           LevelBuilder::_LevelForBuild.MetaData.LevelName, e.what());
    }
}

// A failure to load counts as having no next level: the button is left as it was. SetPanels later
// reads whether this button is active to decide if the exit is needed, so this has to run before
// it.
void WinScreen::OfferNextTraining(const std::string& levelName) {
    Level next;
    int index = -1;
    try {
        if (!TrainingList::TryLoadNextLevel(levelName, next, index)) return;
    } catch (const std::exception& e) {
        engine::log::Error("next training level after {}: {}", levelName, e.what());
        return;
    }
    eui::Button* button = _nextTrainingButton.Get();
    if (!button) return;
    button->GetObject().SetActive(true);
    // The level and its index are captured by value because both are locals here and the click
    // comes long after this method has returned.
    button->onClick.Subscribe(*this, [next, index] {
        LastMenuHandler::SaveMenu(LastMenuHandler::PrevMenu::playTraining);
        // TrainingTexts picks its hint by this index when the next scene starts, so it has to move
        // on together with the level.
        LevelBuilder::trainingLevelID = index;
        LevelBuilder::PlayLevel(next, false, scene_index::kPlaymode);
        LevelBuilder::SetTrainingLevel();
    });
}

// Each key stands for one offer, so the first coins and the first win can each open the window
// once. The key is marked before the permission is looked at: a player who already has
// notifications on uses up the offer without seeing it.
void WinScreen::OfferNotificationsOnce(const char* key) {
    engine::Preferences& prefs = engine::Preferences::Shared();
    if (prefs.GetInt(key, 0) != 0) return;
    prefs.SetInt(key, 1);
    if (!Notifications::IsNotificationsEnabled()) SetShown(RequestNotificationsPermissionWindow, true);
}

void WinScreen::RequestNotificationPermissionIfFirstMoney() {
    OfferNotificationsOnce(PREFS_KEY_IS_FIRST_COINS);
}

// The menu the player came from decides the payment, not the level itself. Both daily modes leave
// the difficulty for the coin rain, but only the seven-day mode also marks the level as completed.
void WinScreen::PayDailyModes(const Level& level) {
    const LastMenuHandler::PrevMenu menu = LastMenuHandler::GetPrevMenu();
    if (menu == LastMenuHandler::PrevMenu::playLevelOf7Day)
        LevelOfSevenDay::MarkLevelAsCompleted(level.MetaData.ID);  // the id it is listed under
    if (menu == LastMenuHandler::PrevMenu::playLevelOf7Day ||
        menu == LastMenuHandler::PrevMenu::playLevelOfDay) {
        // The menu's coin rain pays it when the player comes back.
        MoneyFall::completedLevel =
            static_cast<OnlineLevelScreen::LevelDifficultyFilter>(level.results.GetDifficulty());
    }
}

// Runs in a fixed order: mode progress, daily payment, retry reset, then each record with its
// text, and the cloud updates last. `level` and `results` refer to the held level itself, so a
// record set here is what SaveOwnLevel writes and what the later texts read.
void WinScreen::Init(float time, int jumps, int groundJumps, bool online) {
    Level& level = LevelBuilder::_LevelForBuild;
    Results& results = level.results;
    engine::Preferences& prefs = engine::Preferences::Shared();

    // Progress of the level's mode.
    if (LevelBuilder::trainingLevel) {
        prefs.SetInt("training" + level.MetaData.LevelName, 1);
        OfferNextTraining(level.MetaData.LevelName);
    } else if (LevelBuilder::storyLevel) {
        prefs.SetInt("story" + level.GetOnlineName(), 1);
        // An error while looking for the next story level must not cost the player the records and
        // texts below, so it is logged and the win goes on.
        try {
            OfferNextStory(level);
        } catch (const std::exception& e) {
            engine::log::Error("story after {}: {}", level.MetaData.LevelName, e.what());
        }
    }

    // Decided before SaveMapToWinHistory is called further down, so this win cannot be taken for
    // an earlier one. It stays false for levels that are not online.
    const bool firstCompletion =
        online && !Contains(BackendController::PlayerInfo::Data().MapCompletedHistoryIDs, level.MetaData.ID);
    // Has to come before ResetTries below, which would turn the number handed over into 0.
    BackendController::OnFail(RetryCounter::retries);
    // A won daily level pays coins: the first time, reminders are offered.
    const LastMenuHandler::PrevMenu from = LastMenuHandler::GetPrevMenu();
    if (from == LastMenuHandler::PrevMenu::playLevelOf7Day ||
        from == LastMenuHandler::PrevMenu::playLevelOfDay)
        RequestNotificationPermissionIfFirstMoney();
    PayDailyModes(level);

    RetryCounter::ResetTries();

    // What the cloud learns of this play: catalogue keys and Scores fields, in the order set.
    ChangeMap catalogue, scores;
    const std::string& player = BackendController::PlayerInfo::DisplayName();

    // Time.
    const float previousBest = results.TimeBestScore;
    // A tie is no record: against a best of 12.5 s, 12.4 s is one and 12.5 s is not. A stored 0
    // means no time yet, so the first win sets the record whatever its time.
    const bool timeRecord = time < results.TimeBestScore || results.TimeBestScore == 0.0f;
    SetShown(_newTimeRecord, timeRecord);
    if (timeRecord) {
        engine::log::Info("achieve time {} < prev {}) on {}", time, previousBest, level.MetaData.ID);
        results.TimeBestScore = time;
        results.TimeBestScore_Owner = player;
        // Nothing is sent here. The same values are queued for both documents, and the end of Init
        // sends each queue in one update.
        if (online) {
            catalogue.emplace_back("f", CatalogueValue::Number(time));
            catalogue.emplace_back("g", CatalogueValue::Text(player));
            scores.emplace_back("TimeBestKey", CatalogueValue::Number(time));
            scores.emplace_back("TimeBestScore_Owner", CatalogueValue::Text(player));
            LevelCloud::Scores::AddTimeHighscore();
            BackendController::OnTimeBest();
        } else {
            SaveOwnLevel();
        }
    }
    // Gold marks the better of the two times. Beating 12.5 s with 12.4 s gives a gold "00:12:400"
    // beside a plain "00:12:500"; without a record the stored best is the gold one.
    Write(_timeText, timeRecord ? Gold(TimeFormat(time)) : TimeFormat(time));
    if (previousBest == 0.0f) {
        // A first win has no earlier best to show.
        Write(_bestScoreOwner, "");
        Write(_bestTimeText, "-");
    } else {
        Write(_bestScoreOwner,
              results.TimeBestScore_Owner.empty() ? "" : "by " + results.TimeBestScore_Owner);
        Write(_bestTimeText, timeRecord ? TimeFormat(previousBest) : Gold(TimeFormat(previousBest)));
    }

    // Jumps.
    const bool jumpRecord = jumps < results.JumpBestScore || results.JumpBestScore == kNoRecord;
    SetShown(_newJumpRecord, jumpRecord);
    if (jumpRecord) {
        results.JumpBestScore = jumps;
        if (online) {
            catalogue.emplace_back("d", CatalogueValue::Int(jumps));
            scores.emplace_back("JumpBestKey", CatalogueValue::Int(jumps));
            LevelCloud::Scores::AddJumpHighscore();
            BackendController::OnJumpBest();
        } else {
            SaveOwnLevel();
        }
    }
    // Outside the record checks on purpose of the count: an online win adds its tries even when no
    // record fell.
    if (online) AddWinTries(level.MetaData.ID, catalogue, scores);

    // The name in its difficulty colour, and the band's name.
    Write(_levelName, level.MetaData.LevelName);
    // The result of TryWinrate is not checked, so the 0 set here is the rate used for the colour
    // and the band if the call leaves it untouched.
    float rate = 0.0f;
    results.TryWinrate(rate);
    if (online) {
        // Completion is reported only for the first win of an online level, while the history call
        // below is made for repeat wins too.
        if (firstCompletion)
            BackendController::OnLevelComplete(DifficultyColors::EvaulateDifficulty(rate) - 1);
        BackendController::SaveMapToWinHistory(level.MetaData.ID);
    }
    if (eui::Text* name = _levelName.Get()) name->color = DifficultyColors::Evaulate(rate);
    if (eui::Text* difficulty = _difficultyText.Get()) {
        TextLabel band;
        DifficultyColors::EvaulateText(rate, band);
        difficulty->text = band.text + "<color=#26D9E1> level</color>";
        difficulty->color = band.color;
    }

    // Read after the record is set: a first win shows the count on both sides.
    if (results.JumpBestScore == kNoRecord) {
        Write(_jumpsText, fmt::format("{}", jumps));
    } else if (jumpRecord) {
        Write(_jumpsText, fmt::format("{}{}{} /  {}", kGold, jumps, kEnd, results.JumpBestScore));
    } else {
        // Without a record the gold goes to the stored best: 9 jumps against a best of 7 reads "9
        // /7" with the 7 in gold.
        Write(_jumpsText, fmt::format("{} /{} {}{}", jumps, kGold, results.JumpBestScore, kEnd));
    }

    // Ground jumps: a record without a marker.
    const bool groundRecord =
        groundJumps < results.JumpLandBestScore || results.JumpLandBestScore == kNoRecord;
    // Same rule as for jumps, with a tie counting as no record, but no marker is shown for it. For
    // an own level this save is the last of the three, so it holds the time and jump records as
    // well.
    if (groundRecord) {
        results.JumpLandBestScore = groundJumps;
        if (online) {
            catalogue.emplace_back("e", CatalogueValue::Int(groundJumps));
            scores.emplace_back("JumpLandBestKey", CatalogueValue::Int(groundJumps));
            LevelCloud::Scores::AddJumpLandHighscore();
        } else {
            SaveOwnLevel();
        }
    }
    if (results.JumpLandBestScore == kNoRecord) {
        Write(_groundJumpText, fmt::format("{}", groundJumps));
    } else if (groundRecord) {
        Write(_groundJumpText,
              fmt::format("{}{}{} / {}", kGold, groundJumps, kEnd, results.JumpLandBestScore));
    } else {
        Write(_groundJumpText,
              fmt::format("{} / {}{}{}", groundJumps, kGold, results.JumpLandBestScore, kEnd));
    }

    // Both queues are filled only in online branches, so an own, training or story level played
    // offline sends nothing.
    if (!catalogue.empty()) LevelCloud::UpdateCommonLevelsInfoCollection(level.MetaData.ID, catalogue);
    if (!scores.empty()) LevelCloud::UpdateSingleLevelInfoDocument(level.MetaData.ID, scores);

    OfferNotificationsOnce(PREFS_KEY_IS_FIRST_WIN);
}

// The button is handed to TryLoadNextLevel along with the name; the handler added here only notes
// the menu to return to. Init catches whatever this throws.
void WinScreen::OfferNextStory(const Level& level) {
    if (StoryModeList::TryLoadNextLevel(level.MetaData.LevelName, _nextTrainingButton)) {
        // The story's own way out stays: the one exit button leaves a story level too.
        SetShown(_nextTrainingButton, true);
        if (eui::Button* next = _nextTrainingButton.Get()) {
            next->onClick.Subscribe(*this,
                                    [] { LastMenuHandler::SaveMenu(LastMenuHandler::PrevMenu::playStory); });
        }
    }
    // The endless story counts the win even when no next level was found: both streaks grow by one
    // and the coins for this difficulty are added to the running sum.
    if (!LevelBuilder::infStoryLevel) return;
    ++StoryModeList::levelsRandomStreak;
    ++StoryModeList::levelsRandomStreaNoSkips;
    StoryModeList::levelsRandomCoins += StoryModeList::RandomLevelCoins(level.results.GetDifficulty());
    RequestNotificationPermissionIfFirstMoney();
}

// An online level gets the votes and the share button; an own level gets the edit button, and the
// publish button only if OwnUnpublishedLevel agrees. Training and story levels get none of these
// while offline.
void WinScreen::SetPanels(bool online) {
    const bool ownLevel = !LevelBuilder::trainingLevel && !LevelBuilder::storyLevel;
    SetShown(postLevel, OwnUnpublishedLevel(online));
    SetShown(editLevel, !online && ownLevel);
    ShowVotes(likeButton, dislikeButton, online);
    SetShown(shareButton, online);
    if (eui::Button* leave = exit.Get()) {
        leave->onClick.Subscribe(*this, [this] {
            if (PlaymodeUIManager* hud = uIManager.Get()) hud->OnExitButtonClick();
        });
        // A training level leaves through its next level; without one the exit stays.
        const eui::Button* next = _nextTrainingButton.Get();
        // Reads what OfferNextTraining did in Init, so Init has to come first. After the last
        // training level no next button was shown, nextShown is false, and the exit stays as the
        // way out.
        const bool nextShown = next && next->GetObject().ActiveSelf();
        leave->GetObject().SetActive(!(LevelBuilder::trainingLevel && !online && nextShown));
    }

    WinAds::TryShowAds();
    if (AdsManager::_instance.Alive()) AdsManager::_instance->ShowBannerAdBeforeAndAfterPlay();
}

}  // namespace game
