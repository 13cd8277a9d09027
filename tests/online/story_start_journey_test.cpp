// The story's start screen, reached by touch from the Menu tab: it shows the share of the world's
// levels won and of the wardrobe opened, and its Play goes on with the next story level on the
// press itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.hpp"
#include "game/accounts/backend_controller.hpp"
#include "game/foundation/analytics.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/last_menu_handler.hpp"
#include "game/online/story_mode_list.hpp"
#include "game/online/story_screens.hpp"
#include "support/game_launch.hpp"

namespace {

using game::StoryModeList;

template <class ScreenT>
bool Shown() {
    auto* screen = engine::World().FindComponent<ScreenT>();
    return screen && screen->GetObject().ActiveInHierarchy();
}

bool Sent(const std::vector<std::string>& sent, std::string_view name) {
    return std::find(sent.begin(), sent.end(), name) != sent.end();
}

void Journey(support::Harness& game, const char* size) {
    ASSERT_TRUE(support::ReachMenu(game));
    ASSERT_TRUE(game.WaitUntil([] { return StoryModeList::getLevelList().size() >= 2; }, 600, "the story"));
    ASSERT_TRUE(game.WaitUntil([] { return game::BackendController::Instance().StatsLoaded(); }, 600,
                               "the player's statistics"));
    std::vector<std::string> sent;
    game::analytics::SetSink([&sent](std::string_view name) { sent.emplace_back(name); });

    ASSERT_TRUE(game.Press("MenuButton"));
    game.Frames(15);
    ASSERT_TRUE(game.Press("StoryEntry"));
    ASSERT_TRUE(game.WaitUntil(Shown<game::StoryModeStartScreen>, 60, "the start screen"));
    // The share of levels won shows once the catalogue has been read.
    auto* start = engine::World().FindComponent<game::StoryModeStartScreen>();
    ASSERT_TRUE(game.WaitUntil([&] { return start->levelsCompleted->GetObject().ActiveInHierarchy(); }, 600,
                               "the share of levels won"));
    // Nothing of the two-level world is won yet; the wardrobe has 8 skins and 14 hats.
    EXPECT_EQ(start->levelsCompleted->text, "0%");
    const auto& data = game::BackendController::PlayerInfo::Data();
    EXPECT_EQ(start->skinsPercent->text,
              game::StoryModeStartScreen::SkinsText(data.openedHats.size() + data.openedSkins.size(), 22));
    EXPECT_TRUE(Sent(sent, "FirstMenu"));
    game.Screenshot(std::string("story start ") + size);

    // Play acts on the press: the first story level, marked a story level, recorded as such.
    sent.clear();
    ASSERT_TRUE(game.Press("StoryPlay"));
    EXPECT_TRUE(Sent(sent, "LetsJumpMode"));
    ASSERT_TRUE(game.WaitForScene("Playmode"));
    EXPECT_EQ(game::LevelBuilder::_LevelForBuild.MetaData.ID, StoryModeList::getLevelList().front());
    EXPECT_TRUE(game::LevelBuilder::storyLevel);
    EXPECT_FALSE(game::LevelBuilder::infStoryLevel);
    EXPECT_EQ(game::LastMenuHandler::prevMenu1, game::LastMenuHandler::PrevMenu::playStory);
    game::analytics::SetSink(nullptr);
}

TEST(StoryStart, OpensFromTheMenuShowsItsSharesAndPlaysTheNextStoryLevel) {
    support::Harness game(support::Game());
    Journey(game, "540x960");
}

TEST(StoryStart, StandsWholeOnATallPhone) {
    support::Harness game(support::Game({.width = 1080, .height = 2340}));
    Journey(game, "1080x2340");
}

}  // namespace
