/*
 * Fills the story's rows and figures from the saved progress, the player's record and the cloud.
 * StoryScreen rebuilds its rows on each show, and again through refillStoryScreen when the story
 * list arrives. A row sets up its name and click itself and takes its rating, difficulty and
 * colours from the callback of the score refresh. Presses on a row, the random button or the play
 * button go to StoryModeList, which fetches and starts the level.
 */
#include "game/online/story_screens.hpp"

#include <fmt/format.h>
#include <algorithm>

#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/effects/spark_pool.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/number_format.hpp"
#include "game/online/constructor_level_button.hpp"
#include "game/online/level_cloud.hpp"
#include "game/online/online_hooks.hpp"
#include "game/online/story_mode_list.hpp"

namespace game {

namespace {

bool Completed(const std::string& id) {
    const auto& done = BackendController::PlayerInfo::Data().MapCompletedHistoryIDs;
    return std::find(done.begin(), done.end(), id) != done.end();
}

}  // namespace

// Searches for the creator part from the end, so brackets inside the name survive: "online_mapSky
// (hard) (by someone)" becomes "Sky (hard)".
std::string StoryButton::ShownName(const std::string& id) {
    std::string name = id;
    size_t tag = name.find("online_map");
    if (tag != std::string::npos) name.erase(tag, 10);
    size_t by = name.rfind("(by"), close = name.rfind(')');
    // Without a creator part the untouched id comes back, "online_map" included.
    if (by == std::string::npos || close == std::string::npos || close < by) return id;
    name.erase(by, close - by + 1);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void StoryButton::SetTexts(bool online) {
    for (auto* label : {likeRateText.Get(), difficultyText.Get()}) {
        if (label) label->GetObject().SetActive(online);
    }
}

void StoryButton::Initialize(const std::string& id) {
    SetTexts(true);
    // The scores may arrive after Fill has destroyed this row, so the callback checks the handle
    // before it touches a label.
    engine::Handle<StoryButton> self(this);
    try {
        LevelCloud::RefreshMapScoresData(
            id, Level(),
            [self](const Level& level) {
                if (!self) return;
                TextLabel rate, difficulty;
                level.rating.Paint(rate);
                level.results.WinrateText(difficulty, true);
                if (self->likeRateText) {
                    self->likeRateText->text = rate.text;
                    self->likeRateText->color = rate.color;
                }
                if (self->difficultyText) {
                    self->difficultyText->text = difficulty.text;
                    self->difficultyText->color = difficulty.color;
                }
                if (self->text) self->text->color = ConstructorLevelButton::Lighten(difficulty.color);
                if (auto* sparks = self->GetObject().Get<SparkButton>()) sparks->SetColor(difficulty.color);
            },
            false, nullptr, life_);
    } catch (const std::exception& e) {
        // A throw costs the row only its scores; the name, the mark and the click are still set
        // below.
        engine::log::Warning("story row {}: {}", id, e.what());
    }
    if (completedText) {
        completedText->text = Completed(id) ? "Completed" : "";
        // Two records meet here: the preference under "story" and the id switches the label on,
        // while the completed history decides whether it holds any text.
        completedText->GetObject().SetActive(engine::Preferences::Shared().GetInt("story" + id, 0) == 1);
    }
    levelRealNameID = id;
    if (text) {
        text->text = ShownName(id);
        text->plain = true;
    }
    if (levelButton) {
        // Cleared first, so that a row initialized again does not start its level twice on one
        // press.
        levelButton->onClick.Clear();
        levelButton->onClick.Subscribe(*this, [this] { OnLevelButtonClick(); });
    }
}

// An id that has left the story list gives index -1, and the press then fetches nothing.
void StoryButton::OnLevelButtonClick() {
    analytics::LogEvent(IngameEvent::MainMenu_Traning_TraningLetsJumpTraningLevels);
    OnlineHooks::saveMenu(OnlineHooks::playStory);
    StoryModeList::LoadLevelMenu(levelRealNameID);
    LevelBuilder::SetStoryLevel(false);
}

void StoryScreen::OnCreate() {
    instance = engine::Handle<StoryScreen>(this);
}

void StoryScreen::Start() {
    // The hook is static and can outlive this screen, so it goes through the instance handle and
    // does nothing once the screen is gone.
    StoryModeList::refillStoryScreen = [] {
        if (instance) instance->Fill();
    };
    if (playRandomButton) {
        playRandomButton->onClick.Subscribe(*this, [] {
            analytics::LogEvent(IngameEvent::MainMenu_Traning_TraningLetsJumpRandom);
            StoryModeList::RandomLevel();
        });
    }
}

// Drops the old rows before making new ones, so repeated calls leave one row for each open level.
// Rows need both the template and the parent; without them onFilled is told 0.
void StoryScreen::Fill() {
    for (auto& row : buttons) {
        if (row) engine::World().Destroy(*row);
    }
    buttons.clear();
    levels = StoryModeList::getLevelList();
    const int n = static_cast<int>(levels.size());
    const int m = engine::Preferences::Shared().GetInt("maxStory", 0);
    engine::log::Error("get {0} story levels {1}/{2}", n, m, n);
    // The won levels and the next one, held to the list's length: progress 3 of 10 makes 4 rows,
    // progress 10 of 10 makes 10.
    const int shown = std::min(m + 1, n);
    if (rowTemplate && rowsParent) {
        for (int i = 0; i < shown; ++i) {
            engine::Object& row = engine::World().Instantiate(rowTemplate, {}, 0.0f, rowsParent.Get());
            buttons.emplace_back(&row);
            if (auto* button = row.GetInChildren<StoryButton>())
                button->Initialize(levels[static_cast<size_t>(i)]);
        }
    }
    // Offered once the whole story is won. The n > 0 test keeps it hidden while the list is empty,
    // where 0 >= 0 would show it.
    if (playRandomButton) playRandomButton->GetObject().SetActive(n > 0 && m >= n);
    onFilled(buttons.size());
}

// Whole-number division rounds down, so 2 of 3 shows 66% and 100% does not appear before the last
// level is done. An empty catalogue gives 0% instead of a division by zero.
std::string StoryModeStartScreen::CompletedText(size_t completed, size_t listed) {
    return fmt::format("{}%", listed == 0 ? 0 : completed * 100 / listed);
}

std::string StoryModeStartScreen::SkinsText(size_t opened, int count) {
    // The default skinCount returns 0, which must not reach the division.
    if (count <= 0) return "0%";
    return numbers::UpTo(static_cast<double>(opened) * 100.0 / count, 1) + "%";
}

void StoryModeStartScreen::ShowCompleted() {
    if (!levelsCompleted) return;
    // The total is the sum of the four difficulty lists, which may still be empty when the screen
    // is first shown.
    size_t listed = LevelCloud::easyMapNames().size() + LevelCloud::mediumMapNames().size() +
                    LevelCloud::hardMapNames().size() + LevelCloud::expertMapNames().size();
    levelsCompleted->text =
        CompletedText(BackendController::PlayerInfo::Data().MapCompletedHistoryIDs.size(), listed);
    levelsCompleted->GetObject().SetActive(true);
}

void StoryModeStartScreen::OnShow() {
    if (!LevelCloud::easyMapNames().empty() || !LevelCloud::onlineMapNames().empty()) {
        ShowCompleted();
    } else if (levelsCompleted) {
        levelsCompleted->GetObject().SetActive(false);
        // The screen can be shown many times before the levels load; the flag keeps it to one
        // subscription.
        if (!waiting_) {
            waiting_ = true;
            LevelCloud::OnLevelsLoad.Subscribe(*this, [this] { ShowCompleted(); });
        }
    }
    if (skinsPercent) {
        const auto& data = BackendController::PlayerInfo::Data();
        skinsPercent->text = SkinsText(data.openedHats.size() + data.openedSkins.size(), skinCount());
    }
    analytics::LogEvent(IngameEvent::FirstMenu);
}

void StoryModeStartScreen::LogDailyGameBtnClick() {
    analytics::LogEvent(IngameEvent::DaylyGameMenu);
}
void StoryModeStartScreen::LogDailyGameLevelBtnClick() {
    analytics::LogEvent(IngameEvent::DaylyGameInGame);
}
void StoryModeStartScreen::LogDailyGameSkinsBtnClick() {
    analytics::LogEvent(IngameEvent::DaylyGameSkins);
}

void StoryPlayMenuButton::OnPointerDown(const engine::PointerEvent&) {
    // The mark lasts only for this call, so it stops a press nested inside it. A later press
    // during a story fetch makes a newer play request, and the older answer is then dropped.
    if (pressed) return;
    pressed = true;
    analytics::LogEvent(IngameEvent::LetsJumpMode);
    StoryModeList::PlayNext();
    pressed = false;
}

void RandomLevelsPanel::OnShow() {
    // The panel belongs to the endless run and closes itself after any other level.
    if (!LevelBuilder::infStoryLevel) {
        GetObject().SetActive(false);
        return;
    }
    if (levelRow) levelRow->text = std::to_string(StoryModeList::levelsRandomStreak);
    if (levelRowNoSkip) levelRowNoSkip->text = std::to_string(StoryModeList::levelsRandomStreaNoSkips);
    // This only shows the sum and pays nothing. The difficulty and both streaks must be up to date
    // before the panel is shown, as the text is not refreshed afterwards.
    if (coinsGet) coinsGet->text = "+" + std::to_string(StoryModeList::RandomLevelCoins(difficulty));
}

}  // namespace game
