/*
 * Checks the numbers and texts shown for a level, and what makes two blocks equal. Results turns
 * win and fail counts into a rate, which picks the difficulty, its label and its colour; Rating
 * does the same for likes with a text and a gradient colour. Both have a fallback for too little
 * data, and both are tried with counts whose sum overflows an int. Tests that change the global
 * locale or the log file put it back or redirect it again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <unordered_set>

#include "engine/scene/log.hpp"
#include "game/foundation/difficulty_colors.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/like_ratio_gradient.hpp"

using namespace game;

namespace {

struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

/// Sets the global locale for one test.
class ScopedLocale {
  public:
    // Setting the global locale returns the one it replaces, which is kept so that the destructor
    // can restore it even when a test returns early.
    explicit ScopedLocale(const std::locale& locale) : old_(std::locale::global(locale)) {}
    ~ScopedLocale() { std::locale::global(old_); }

  private:
    std::locale old_;
};

Results Counted(int plays, int wins, int fails) {
    Results r;
    r.plays = plays;
    r.wins = wins;
    r.fails = fails;
    return r;
}

// The limit is on wins plus fails: 60 + 40 = 100 is not enough and gives 20, while 61 + 40 = 101
// gives 61 / 101, about 60.4.
TEST(WinRate, NeedsMoreThanAHundredTriesElseIsTwenty) {
    struct Case {
        int wins, fails;
        bool enough;
        float rate;
    } cases[] = {
        {60, 40, false, 20.0f},
        {0, 0, false, 20.0f},
        {61, 40, true, 61.0f / 101.0f * 100.0f},
        {0, 101, true, 0.0f},
        // Sums that do not fit 32 bits still give the right rate.
        {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), true, 50.0f},
    };
    for (const Case& c : cases) {
        // No rate can be -1, so the check below proves that the output is written even when
        // TryWinrate returns false.
        float rate = -1.0f;
        EXPECT_EQ(Counted(0, c.wins, c.fails).TryWinrate(rate), c.enough) << c.wins << "/" << c.fails;
        EXPECT_NEAR(rate, c.rate, 1e-3f);
    }
}

TEST(WinRate, LogsAMismatchOfCountersAndKeepsThem) {
    auto path =
        std::filesystem::temp_directory_path() / ("bopvex_winrate_" + std::to_string(::getpid()) + ".log");
    engine::log::SetFile(path.string());
    // 3 wins and 1 fail make 4 tries against 5 plays, which is the mismatch the log line reports.
    Results r = Counted(5, 3, 1);
    float rate = 0.0f;
    EXPECT_FALSE(r.TryWinrate(rate));
    engine::log::SetFile("");
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("play number != results.plays (4!=5)"), std::string::npos) << text.str();
    EXPECT_EQ(r.plays, 5);
    std::filesystem::remove(path);
}

TEST(WinRate, DifficultyAndTextComeFromTheBands) {
    EXPECT_EQ(Counted(10, 5, 5).GetDifficulty(), LevelDifficultyFilter::medium);  // too few: looked up at 20
    EXPECT_EQ(Counted(200, 190, 10).GetDifficulty(), LevelDifficultyFilter::easy);
    EXPECT_EQ(Counted(200, 2, 198).GetDifficulty(), LevelDifficultyFilter::expert);

    TextLabel label;
    Counted(10, 5, 5).WinrateText(label, true);
    EXPECT_EQ(label.text, "Medium");  // no rate shown for too few tries
    // The colour uses the fallback rate of 20, not the real 5 out of 10.
    EXPECT_EQ(label.color, DifficultyColors::Evaulate(20.0f));

    Counted(0, 61, 40).WinrateText(label, true);
    EXPECT_EQ(label.text, "Easy 60%");
    Counted(0, 61, 40).WinrateText(label, false);
    EXPECT_EQ(label.text, "Easy");
}

TEST(LikeRate, NoVotesIsFiftyAndUnknown) {
    Rating none;
    // The fallback of 50 serves the colour, while the text shows question marks in place of a
    // number.
    EXPECT_EQ(none.GetLikeRatePercent(), 50.0f);
    EXPECT_EQ(none.RateText(), "??%");
    TextLabel label;
    none.Paint(label);
    EXPECT_EQ(label.text, "??% Liked");
    EXPECT_EQ(label.color, LikeRatioGradient::GetColor(50.0f));
}

TEST(LikeRate, OneDecimalInTheCurrentNumberFormat) {
    Rating r{2, 1};
    EXPECT_NEAR(r.GetLikeRatePercent(), 66.667f, 1e-3f);
    TextLabel label;
    r.Paint(label);
    EXPECT_EQ(label.text, "66.7% Liked");
    EXPECT_EQ(label.color, LikeRatioGradient::GetColor(r.GetLikeRatePercent()));
    EXPECT_EQ((Rating{1, 0}).RateText(), "100.0%");
    EXPECT_EQ((Rating{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}).RateText(), "50.0%");

    // The new locale owns the facet and deletes it, so there is no delete here. It is installed
    // last so that the checks above run with the decimal point.
    ScopedLocale comma(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(r.RateText(), "66,7%");
}

TEST(BlockIdentity, KindLayerAndCellOnly) {
    Block a{BlockType::Spring, BlockLayer::middleLayer, {1, 2, 0}};
    Block turned = a;
    turned.ZAngle = 90.0f;
    turned.ConnectedBlockType = BlockType::teleport;
    turned.ConnectedBlockPos = {5, 5, 0};
    Block otherLayer = a;
    otherLayer.BlockLayer = BlockLayer::frontLayer;
    Block otherCell = a;
    // The z coordinate belongs to the cell, so blocks that differ in z alone are different.
    otherCell.BlockPosition.z = 1;

    EXPECT_EQ(a, turned);
    EXPECT_EQ(BlockHash{}(a), BlockHash{}(turned));
    EXPECT_NE(a, otherLayer);
    EXPECT_NE(a, otherCell);
    // Four blocks go in, but turned equals a and hashes alike, so three remain.
    std::unordered_set<Block, BlockHash> placed{a, turned, otherLayer, otherCell};
    EXPECT_EQ(placed.size(), 3u);
}

}  // namespace
