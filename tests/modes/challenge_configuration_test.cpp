// The seven-day challenge's remote text: what it accepts and how a day's chances read.
#include <gtest/gtest.h>

#include <string>

#include "game/modes/challenge_configuration.hpp"

namespace {

using game::ChallengeConfigurationChanceDto;
using game::ChallengeConfigurationError;
using game::JsonChallengeConfiguration;

TEST(ChallengeConfiguration, ReadsTitleDaysAndMultiplier) {
    JsonChallengeConfiguration config(
        R"({"title":"Week","x2BonusMultiplier":3,"days":["easy:50;medium:50","easy:30;medium:20;hard:30;expert:20",
            "easy:100","","Easy:40;medium:60","medium:10;;","spiky:90;hard:10"]})");
    EXPECT_TRUE(config.GetIsValid());
    EXPECT_EQ(config.GetTitle(), "Week");
    EXPECT_EQ(config.GetNumberOfDays(), 7);
    EXPECT_EQ(config.GetX2BonusMultiplier(), 3);
    const std::vector<ChallengeConfigurationChanceDto> expected = {
        {50, 50, 0, 0}, {30, 20, 30, 20}, {100, 0, 0, 0},
        {0, 0, 0, 0},   {0, 60, 0, 0},  // names are matched as written
        {0, 10, 0, 0},                  // empty pieces are skipped
        {0, 0, 10, 0},                  // unknown names are ignored
    };
    EXPECT_EQ(config.GetChancesPerDayPerDifficulty(), expected);
}

TEST(ChallengeConfiguration, RefusesTextsItCannotUse) {
    const char* refused[] = {
        "not json",
        R"([1,2])",
        R"({"days":["easy:100"],"x2BonusMultiplier":2})",                // no title
        R"({"title":"W","x2BonusMultiplier":2})",                        // no days
        R"({"title":"W","days":[],"x2BonusMultiplier":2})",              // a challenge of no days
        R"({"title":"W","days":["easy:100"]})",                          // no multiplier
        R"({"title":"W","days":["easy:100"],"x2BonusMultiplier":256})",  // out of range
        R"({"title":"W","days":["easy:100"],"x2BonusMultiplier":"2"})",  // not a number
        R"({"title":"W","days":["easy"],"x2BonusMultiplier":2})",        // a known name without a value
        R"({"title":"W","days":["hard:300"],"x2BonusMultiplier":2})",    // a chance above 255
        R"({"title":"W","days":["hard:-1"],"x2BonusMultiplier":2})",     // a negative chance
        R"({"title":"W","days":["medium:1x"],"x2BonusMultiplier":2})",   // not a decimal
        R"({"title":"W","days":[5],"x2BonusMultiplier":2})",             // a day that is no text
    };
    for (const char* text : refused) {
        EXPECT_THROW(JsonChallengeConfiguration{text}, ChallengeConfigurationError) << text;
    }
}

}  // namespace
