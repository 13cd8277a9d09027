/*
 * Fills and drives one row of a level list. Initialize takes the name as online or local by its
 * tag, sets the labels and wires the buttons; for an online level it also asks LevelCloud for
 * scores, whose callback colours the row and hands the difficulty to OnScores, which may hide it.
 * A click then fetches an online level, opens a local one or, on a row not meant for play, loads a
 * local one into the editor. All three paths pass the level on through the shared
 * LevelBuilder::_LevelForBuild. The cloud and delete callbacks hold a Handle and test it, since
 * the row may be gone when they run.
 */
#include "game/online/constructor_level_button.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/audio/audio_manager.hpp"
#include "game/foundation/effects/spark_pool.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/level_difficulty_filter.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/online_level_screen.hpp"

namespace game {

namespace {

// Same text as LevelCloud::OnlineMapNameTag; the two must stay equal, because ids built with this
// one are looked up in the cloud.
constexpr const char* kTag = "online_map";

// Labels are optional in a row's layout: an unset one is skipped, here and in SetVisible.
void Show(const engine::Handle<engine::ui::Text>& label, const TextLabel& value) {
    if (!label) return;
    label->text = value.text;
    label->color = value.color;
}

void SetVisible(const engine::Handle<engine::ui::Text>& label, bool visible) {
    if (label) label->GetObject().SetActive(visible);
}

}  // namespace

// Searches from the end, so an earlier "(by" stays part of the name. "Lava (by Ann) 2" has its
// last "(by" at 5 and its last ")" at 12, which gives the name "Lava 2" and the creator "(by
// Ann)". Without a closing bracket after "(by", the whole text is the name.
std::pair<std::string, std::string> ConstructorLevelButton::SplitShownName(const std::string& realName) {
    size_t by = realName.rfind("(by");
    size_t close = realName.rfind(')');
    if (by == std::string::npos || close == std::string::npos || close < by) return {realName, ""};
    // The spaces before the bracket go, while text after it is kept and joined to the name.
    std::string name = realName.substr(0, by);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return {name + realName.substr(close + 1), realName.substr(by, close - by + 1)};
}

// A channel of 0 becomes 0.3, 0.5 becomes 0.65 and 1 stays 1, so dark difficulty colours gain the
// most. Alpha is treated the same way, and an opaque colour stays opaque.
engine::Color ConstructorLevelButton::Lighten(engine::Color c) {
    return {c.r * 0.7f + 0.3f, c.g * 0.7f + 0.3f, c.b * 0.7f + 0.3f, c.a * 0.7f + 0.3f};
}

void ConstructorLevelButton::Initialize(const std::string& levelName, bool play) {
    isOnlineLevel = levelName.find(kTag) != std::string::npos;
    if (play) SetTexts(isOnlineLevel);
    std::string shownName = levelName, creator;
    if (isOnlineLevel) {
        engine::Handle<ConstructorLevelButton> self(this);
        // Passes an empty Level because the callback reads just the results and rating that the
        // refresh fills in.
        LevelCloud::RefreshMapScoresData(
            levelName, Level(),
            [self](const Level& level) {
                if (!self.Alive()) return;
                if (self->likeRateText) {
                    TextLabel rate;
                    level.rating.Paint(rate);
                    Show(self->likeRateText, rate);
                }
                TextLabel difficulty;
                level.results.WinrateText(difficulty, true);
                Show(self->difficultyText, difficulty);
                if (self->text) self->text->color = Lighten(difficulty.color);
                if (auto* sparks = self->GetObject().Get<SparkButton>()) sparks->SetColor(difficulty.color);
                self->OnScores(level.results.GetDifficulty());
            },
            false, nullptr, life_);
        const auto& completed = BackendController::PlayerInfo::Data().MapCompletedHistoryIDs;
        bool done = std::find(completed.begin(), completed.end(), levelName) != completed.end();
        if (completedText) completedText->text = done ? "Completed" : "";
        levelRealNameID = levelName;
        // Cuts everything up to and including the tag: "online_mapLava (by Ann)" leaves "Lava (by
        // Ann)". OnLevelButtonClick puts the tag back in front to get the cloud id.
        levelRealNameID.erase(0, levelRealNameID.find(kTag) + std::char_traits<char>::length(kTag));
        std::tie(shownName, creator) = SplitShownName(levelRealNameID);
    } else {
        levelRealNameID = levelName;
        // Needs levelRealNameID set first, as it loads by that name. This early load shows whether
        // the save can be read, and a row that fails is hidden before anyone can click it.
        TryOpenLocalOrHide();
    }
    if (text) {
        text->text = shownName;
        text->plain = true;
    }
    if (creatorText) {
        creatorText->text = creator;
        creatorText->plain = true;
    }
    forPlay = play;
    if (levelButton) {
        // Cleared before subscribing, so a row that is initialized again runs its click handler
        // once per click, not twice.
        levelButton->onClick.Clear();
        levelButton->onClick.Subscribe(*this, [this] {
            AudioManager::PlayClick();
            OnLevelButtonClick();
        });
    }
    if (deleteButton) {
        deleteButton->onClick.Clear();
        if (!forPlay) deleteButton->onClick.Subscribe(*this, [this] { OnDeleteButtonClick(); });
        deleteButton->GetObject().SetActive(!forPlay);
    }
}

void ConstructorLevelButton::OnScores(int difficulty) {
    difficultyFilter = difficulty;
    // The daily rows stand on the menu, on no difficulty list: the last list's filter is not theirs.
    if (!levelOfDay && !levelOf7Day) MatchDifficulty();
}

void ConstructorLevelButton::InitLevelOfDay(const std::string& levelName) {
    // Both flags are set before Initialize so that they hold whenever the scores arrive; OnScores
    // would otherwise apply the list filter to a menu row. Setting one clears the other, so a row
    // can change from one daily role to the other.
    levelOfDay = true;
    levelOf7Day = false;
    try {
        Initialize(levelName, true);
    } catch (...) {
    }
}

void ConstructorLevelButton::InitLevel7OfDay(const std::string& levelName) {
    levelOf7Day = true;
    levelOfDay = false;
    try {
        Initialize(levelName, true);
    } catch (...) {
    }
}

// Hides the row and returns false when its difficulty is known and differs from the current
// filter. With filter 2, a row of 3 is hidden, while a row of 2 or of 0 (the value before scores
// arrive) stays. It does not show a hidden row again.
bool ConstructorLevelButton::MatchDifficulty() {
    if (OnlineLevelListScreen::currentFilter == LevelDifficultyFilter::no) return true;
    if (difficultyFilter != 0 && difficultyFilter != OnlineLevelListScreen::currentFilter) {
        GetObject().SetActive(false);
        return false;
    }
    return true;
}

void ConstructorLevelButton::SetTexts(bool online) {
    SetVisible(likeRateText, online);
    SetVisible(difficultyText, online);
    SetVisible(completedText, online);
}

// The hidden row is also the failure signal: OnLevelButtonClick checks ActiveSelf after this call.
// When LoadLevel throws, _LevelForBuild keeps its earlier level.
void ConstructorLevelButton::TryOpenLocalOrHide() {
    try {
        LevelBuilder::_LevelForBuild = SaveManager::LoadLevel(levelRealNameID);
    } catch (const std::exception&) {
        GetObject().SetActive(false);
    }
}

void ConstructorLevelButton::OnLevelButtonClick() {
    if (forPlay && isOnlineLevel) {
        // The daily card's rows are the menu's level-of-the-day and daily-game buttons.
        if (levelOfDay) TheWorldScreen::LogPlayLevelOfTheDayBtnClick();
        if (levelOf7Day) {
            analytics::LogEvent(IngameEvent::DaylyGameInGame);
            TheWorldScreen::OnDailyLevelChosen();
        }
        // While a fetch is running, further clicks on this row start no second one.
        if (loading) return;
        loading = true;
        if (completedText) completedText->text = "Loading...";
        engine::Handle<ConstructorLevelButton> self(this);
        // Copied at the click, so the answer acts on the role the row had then, without reading
        // the row.
        bool day = levelOfDay, sevenDay = levelOf7Day;
        auto done = [self] {
            if (!self.Alive()) return;
            self->loading = false;
            if (self->completedText) self->completedText->text = "";
        };
        // Orders clicks across rows: if row A gets request 5 and row B then gets 6, A's late
        // answer finds that 5 is not the newest and opens nothing.
        const uint64_t request = LevelCloud::BeginPlayRequest();
        LevelCloud::GetOnlineLevel(
            kTag + levelRealNameID,
            [done, day, sevenDay, request](const Level& level) {
                // Runs before the newest-request test, so a row whose request was overtaken still
                // leaves its loading state.
                done();
                if (!LevelCloud::IsNewestPlayRequest(request)) return;
                LevelBuilder::_LevelForBuild = level;
                LevelBuilder::SetOnlineLevel();
                OnlineHooks::showLevelInfo();
                if (day) OnlineHooks::saveMenu(OnlineHooks::playLevelOfDay);
                if (sevenDay) OnlineHooks::saveMenu(OnlineHooks::playLevelOf7Day);
            },
            true,
            [done] {
                done();
                OnlineHooks::levelNotLoaded();
            },
            life_);
    } else if (forPlay) {
        analytics::LogEvent(IngameEvent::MainMenu_PlayYourLevels_PlayYourLevelsInGame);
        // Loads again because _LevelForBuild is shared and may hold the level of another row by
        // now.
        TryOpenLocalOrHide();
        // A file that no longer reads hides its row instead of opening another level.
        if (!GetObject().ActiveSelf()) return;
        LevelBuilder::SetLocalLevel();
        OnlineHooks::showLevelInfo();
    } else {
        try {
            LevelBuilder::_LevelForBuild = SaveManager::LoadLevel(levelRealNameID);
        } catch (const std::exception&) {
            GetObject().SetActive(false);
            return;
        }
        OnlineHooks::showLoadScreen(false);
        LevelBuilder::PlayLevel(LevelBuilder::_LevelForBuild, false, scene_index::kEditor);
    }
}

void ConstructorLevelButton::OnDeleteButtonClick() {
    engine::Handle<ConstructorLevelButton> self(this);
    // Agreeing to the deletion hides this row in place; the list itself is not rebuilt here.
    OnlineHooks::confirmDelete(levelRealNameID, [self] {
        if (self) self->GetObject().SetActive(false);
    });
}

}  // namespace game
