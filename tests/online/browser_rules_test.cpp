// The level browser's pages and filters, the rows' names, and the information screen's texts.
#include <gtest/gtest.h>

#include "game/online/constructor_level_button.hpp"
#include "game/online/level_info_screen.hpp"
#include "game/online/online_level_screen.hpp"

namespace {

using game::OnlineLevelListScreen;

// Checks the rules behind the level browser and the information screen as plain functions, without
// starting a game: ids are split into pages and filtered, shown names are taken apart, and a
// level's numbers become the texts on screen.
TEST(Browser, PagesOfTwentyRows) {
    struct Case {
        int ids, lastPage;
    };
    // Pages count from 0: 45 ids fill pages 0 and 1 and leave 5 for page 2. An exact 40 ends at
    // page 1 with no empty page after it, and an empty list still has page 0.
    for (const Case& c : {Case{45, 2}, Case{40, 1}, Case{0, 0}, Case{1, 0}, Case{21, 1}}) {
        EXPECT_EQ(OnlineLevelListScreen::LastPageOf(c.ids, 20), c.lastPage) << c.ids;
    }
}

TEST(Browser, FiltersMatchNameAndCreatorInAnyCase) {
    const std::vector<std::string> ids = {"online_mapClock Tower (by Annika)", "online_mapAnvil Drop (by Bo)",
                                          "online_mapGlass Garden (by Bo)"};
    using V = std::vector<std::string>;
    // The creator filter includes the bracket, so "(by an" finds Annika but not the level name
    // "Anvil Drop".
    EXPECT_EQ(OnlineLevelListScreen::FilterIds(ids, "", "(by an"), (V{ids[0]}));
    EXPECT_EQ(OnlineLevelListScreen::FilterIds(ids, "GARDEN", ""), (V{ids[2]}));
    EXPECT_EQ(OnlineLevelListScreen::FilterIds(ids, "bo", ""),
              (V{ids[1], ids[2]}));  // inside the creator part
    EXPECT_EQ(OnlineLevelListScreen::FilterIds(ids, "", ""), ids);
}

TEST(Browser, RowNamesKeepTheCreatorApart) {
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(game::ConstructorLevelButton::SplitShownName("Clock Tower (by Ann)"),
              (P{"Clock Tower", "(by Ann)"}));
    EXPECT_EQ(game::ConstructorLevelButton::SplitShownName("No creator"), (P{"No creator", ""}));
    // Markup is kept in both parts; only the space between them goes.
    EXPECT_EQ(game::ConstructorLevelButton::SplitShownName("<b>x</b> (by <i>)"), (P{"<b>x</b>", "(by <i>)"}));
}

TEST(LevelInfo, TextsOfResultsLimitsAndVotes) {
    game::Level level("Clock Tower", "Ann");
    level.results.wins = 50;
    level.results.fails = 50;
    level.results.plays = 100;
    // Both -1 and 999 stand for no limit, and with no limit at all the limits are hidden.
    level.StructInfo.AllJumpsLimit = -1;
    level.StructInfo.GroundJumpsLimit = 999;
    level.StructInfo.TimeLimit = 999;
    auto few = game::LevelInfoTexts::Of(level);
    EXPECT_EQ(few.successRate, "??%");
    EXPECT_EQ(few.levelDifficulty, game::LevelInfoTexts::Of(game::Level()).levelDifficulty);  // rate 20
    EXPECT_FALSE(few.limitsShown);
    EXPECT_EQ(few.likeRate, "??%");
    EXPECT_EQ(few.bestScoreOwner, "No time record yet");

    // One more play than the 100 above is enough to show a rate: 50 / 101 = 49.5%.
    level.results.fails = 51;
    level.results.plays = 101;
    // A single real limit brings up all three, the others reading "No limit".
    level.StructInfo.TimeLimit = 60;
    level.results.TimeBestScore = 12.483f;
    level.results.TimeBestScore_Owner = "Bo";
    // Three votes for and one against: 3 / 4 = 75.0%.
    level.rating = {3, 1};
    auto many = game::LevelInfoTexts::Of(level);
    EXPECT_EQ(many.successRate, "49.5%");
    EXPECT_TRUE(many.limitsShown);
    EXPECT_EQ(many.timeLimit, "60");
    EXPECT_EQ(many.jumpLimit, "No limit");
    EXPECT_EQ(many.groundLimit, "No limit");
    EXPECT_EQ(many.bestScoreOwner, "Time record 00:12:483\nby Bo");
    EXPECT_EQ(many.likeRate, "75.0%");
}

}  // namespace
