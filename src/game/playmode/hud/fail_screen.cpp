/*
 * Fills the lost-level screen from the static level and run state. SetPanels writes the texts,
 * chooses the online or offline set of buttons and then asks for the defeat ads. The rewarded skip
 * takes two steps: the ad's callback only sets dailySkipRewarded, and OnFrame later turns that
 * flag into AdReward.
 */
#include "game/playmode/hud/fail_screen.hpp"

#include <string>

#include "engine/scene/object.hpp"
#include "game/ads/results_ads.hpp"
#include "game/ads/rewarded_offer.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/ingame_event.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/menus/money_fall.hpp"
#include "game/modes/level_of_seven_day.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/playmode/hud/edit_level.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/hud/publish_level.hpp"
#include "game/playmode/hud/result_panel_parts.hpp"
#include "game/playmode/hud/retry_counter.hpp"

namespace game {
namespace {

using result_panel::SetShown;
using result_panel::ShowVotes;

}  // namespace

void FailScreen::OnCreate() {
    if (eui::Button* edit = editLevel.Get()) edit->onClick.Subscribe(*this, [] { EditPlayedLevel(); });
    if (eui::Button* ad = adsButton.Get()) ad->onClick.Subscribe(*this, [this] { ShowAdDailySkip(); });
    result_panel::OnClick(shareButton, *this, [] { LogShareBtnClick(); });
}

void FailScreen::LogShareBtnClick() {
    analytics::LogEvent(IngameEvent::ShareInGameLoss);
}

void FailScreen::OnFrame() {
    if (!dailySkipRewarded) return;
    // Cleared before the reward is acted on, so one rewarded ad leads to one AdReward call.
    dailySkipRewarded = false;
    AdReward();
}

void FailScreen::SetPanels(bool online) {
    // The counter holds restarts, so the first try shows 0 + 1 = 1 and the try after two restarts
    // shows 3.
    if (eui::Text* tries = _retriesText.Get()) tries->text = std::to_string(RetryCounter::retries + 1);

    const Level& level = LevelBuilder::_LevelForBuild;
    // The result of TryWinrate is not checked; starting from 0 gives Evaulate a defined rate even
    // if none is written.
    float rate = 0.0f;
    level.results.TryWinrate(rate);
    std::string band;
    const engine::Color colour = DifficultyColors::Evaulate(rate, band);
    if (eui::Text* name = _levelName.Get()) {
        name->text = level.MetaData.LevelName;
        name->color = colour;
    }
    if (eui::Text* difficulty = _difficultyText.Get()) {
        difficulty->text = band + "<color=#26D9E1> level</color>";
        difficulty->color = colour;
    }
    if (online) {
        SetOnlinePanel();
    } else {
        SetOfflinePanel();
    }
    DefeatAds::TryShowAds();
}

void FailScreen::SetOnlinePanel() {
    SetShown(postLevel, false);
    SetShown(editLevel, false);
    ShowVotes(likeButton, dislikeButton, true);
    SetShown(shareButton, true);
    SetShown(adsPanel, LastMenuHandler::GetPrevMenu() == LastMenuHandler::PrevMenu::playLevelOf7Day);
    // Both flags are needed. Any other online level returns below, before the skip button is bound
    // or the streak is touched.
    const bool endless = LevelBuilder::storyLevel && LevelBuilder::infStoryLevel;
    SetShown(skip, endless);
    if (!endless) return;
    if (eui::Button* button = skip.Get()) {
        button->onClick.Subscribe(*this, [] {
            StoryModeList::levelsRandomStreaNoSkips = 0;
            StoryModeList::RandomLevel();
        });
    }
    // This runs when the panel is set up, not on the skip click, so a player who exits instead has
    // lost the win streak too.
    StoryModeList::levelsRandomStreak = 0;
}

void FailScreen::SetOfflinePanel() {
    const bool ownLevel = !LevelBuilder::trainingLevel && !LevelBuilder::storyLevel;
    // Posting has its own test, so a level that may be edited does not necessarily show the post
    // button.
    SetShown(postLevel, OwnUnpublishedLevel(false));
    SetShown(editLevel, ownLevel);
    ShowVotes(likeButton, dislikeButton, false);
    SetShown(shareButton, false);
    SetShown(skip, false);
    SetShown(adsPanel, false);
}

void FailScreen::ShowAdDailySkip() {
    // The ad can outlast the screen, so the callback holds a handle instead of a bare pointer. If
    // the screen is gone, the reward is dropped.
    engine::Handle<FailScreen> self(this);
    ads::ShowRewarded({"Ads:DailySkip_Show", "Ads:DailySkip", "FailScreen_DailySkip"}, [self] {
        if (FailScreen* screen = self.Get()) screen->dailySkipRewarded = true;
    });
}

void FailScreen::AdReward() {
    // The id the level is listed under, whatever its text names as creator.
    LevelOfSevenDay::MarkLevelAsCompleted(LevelBuilder::_LevelForBuild.MetaData.ID);
    // Must follow the marking above, so that the level just counted is included in the week.
    if (LevelOfSevenDay::CompletedAllThisWeek()) MoneyFall::IsFinalX2ScreenShouldBeDisplayed = true;
    // Leaves by the same path as the exit button, but without its SaveMapToHistory call.
    if (PlaymodeUIManager* ui = PlaymodeUIManager::_instance.Get()) ui->ExitMenu();
}

}  // namespace game
