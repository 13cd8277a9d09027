/*
 * Checks how a percentage rate turns into a difficulty band, a name and a colour, how a like ratio
 * picks a colour from a gradient, and how counts shrink to short text. The lookups are static
 * calls: a test first adds the component that holds the bands or gradient to an engine, then asks
 * through the class. The first test adds none, so it sees the standard bands.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/like_ratio_gradient.hpp"
#include "game/foundation/value_view.hpp"

using namespace game;

namespace {

TEST(DifficultyBands, StandardBandsCoverEveryRateAndTwentyIsMedium) {
    // A step of 0.25 is exact in binary, so the sum never drifts and the loop does reach 100.0
    // itself.
    for (float rate = 0.0f; rate <= 100.0f; rate += 0.25f) {
        EXPECT_NE(DifficultyColors::EvaulateDifficulty(rate), LevelDifficultyFilter::no) << rate;
    }
    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(20.0f), LevelDifficultyFilter::medium);
    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(100.0f), LevelDifficultyFilter::easy);
    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(0.0f), LevelDifficultyFilter::expert);
}

TEST(DifficultyBands, FirstBandWinsOnABorderAndNoBandGivesTheDefault) {
    engine::Engine world;
    auto& colors = world.CreateObject("colors").Add<DifficultyColors>();
    // Both bands contain 30, so the list order decides: Hard comes first and wins. 80 lies in
    // neither band and gives the default's name and colour.
    colors.difficulties = {
        {0.0f, 30.0f, engine::Color::Hex(0xff0000), "Hard", LevelDifficultyFilter::hard},
        {30.0f, 60.0f, engine::Color::Hex(0x00ff00), "Medium", LevelDifficultyFilter::medium},
    };
    colors.difficultyDefault = {0.0f, 0.0f, engine::Color::Hex(0x123456), "None",
                                LevelDifficultyFilter::easy};

    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(30.0f), LevelDifficultyFilter::hard);
    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(45.0f), LevelDifficultyFilter::medium);

    std::string name;
    EXPECT_EQ(DifficultyColors::Evaulate(80.0f, name), engine::Color::Hex(0x123456));
    EXPECT_EQ(name, "None");
    TextLabel label;
    DifficultyColors::EvaulateText(80.0f, label);
    EXPECT_EQ(label.text, "None");
    EXPECT_EQ(label.color, engine::Color::Hex(0x123456));
    // The default band's class is not used: no band means no difficulty.
    EXPECT_EQ(DifficultyColors::EvaulateDifficulty(80.0f), LevelDifficultyFilter::no);
}

TEST(LikeColours, GradientIsReadAtPercentOverHundredAndHoldsItsEnds) {
    ColorGradient gradient{{{0.0f, engine::Color{0, 0, 0, 1}}, {1.0f, engine::Color{1, 1, 1, 1}}}};
    EXPECT_EQ(gradient.Evaluate(0.25f), (engine::Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(gradient.Evaluate(-1.0f), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(gradient.Evaluate(2.0f), (engine::Color{1, 1, 1, 1}));

    engine::Engine world;
    world.CreateObject("likes").Add<LikeRatioGradient>().gradient = gradient;
    EXPECT_EQ(LikeRatioGradient::GetColor(75.0f), (engine::Color{0.75f, 0.75f, 0.75f, 1}));
}

TEST(ValueView, CompactCounts) {
    // Values round to the shown digits, 1250 to 1.3K and 99999 to 100K, but 999999 stays 999K and
    // never reads 1000K.
    struct Case {
        int value;
        const char* text;
    } cases[] = {
        {-5000, "-5000"}, {0, "0"},          {999, "999"},       {1000, "1K"},        {1500, "1.5K"},
        {1250, "1.3K"},   {99999, "100K"},   {100000, "100K"},   {123456, "123K"},    {999999, "999K"},
        {1000000, "1M"},  {1200000, "1.2M"}, {99999999, "100M"}, {123456789, "123M"},
    };
    for (const Case& c : cases) EXPECT_EQ(ValueView::ValueToString(c.value), c.text) << c.value;
}

}  // namespace
