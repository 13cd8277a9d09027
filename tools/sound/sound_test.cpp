/*
 * Feeds small recipe texts through Parse, and in the first two tests on through Render, then
 * checks the results by measurement rather than against stored audio. Peak and LargestStep reduce
 * a buffer to one number each, so the checks do not depend on exact sample values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recipe.hpp"

namespace {

float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}
// The largest step between neighbouring samples, the seam of a loop (last to first) included.
float LargestStep(const std::vector<float>& s, bool loop) {
    // A loop plays the first sample right after the last, so that pair counts as neighbours too.
    // The buffer must not be empty here.
    float step = loop ? std::fabs(s.front() - s.back()) : 0.0f;
    for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

TEST(SoundRecipe, RendersToLengthAndPeakWithSoftEdges) {
    const char* effect = R"(
peak 0.5
length 0.3
layer saw      # loud on purpose: it must still come out at the peak
  pitch 200 900
  volume 9
layer noise
  duration 0.1
  lowpass 3000 500
)";
    auto samples = sound::Render(sound::Parse(effect, false), 8000);
    // 0.3 s at 8000 samples per second.
    ASSERT_EQ(samples.size(), 2400u);
    EXPECT_NEAR(Peak(samples), 0.5f, 1e-4f);
    EXPECT_LT(std::fabs(samples.front()), 0.01f);  // soft attack
    EXPECT_EQ(samples.back(), 0.0f);               // faded out
}

TEST(SoundRecipe, LoopsJoinWithoutAStep) {
    const char* hum = "length 0.37\nloop\nlayer square\n  pitch 97\n  lowpass 1200\n  release 0\n";
    const char* tune = R"(
tempo 150
instrument bell
  layer sine
    fm 2 1
    release 0.6
track bell
  C5:1 E5:0.5 G5:0.5 | F#4:2
  repeat 1
)";
    for (auto [text, isTune] : {std::pair{hum, false}, std::pair{tune, true}}) {
        auto recipe = sound::Parse(text, isTune);
        EXPECT_TRUE(recipe.loop);
        auto samples = sound::Render(recipe, 22050);
        // The sound's own steepest step is the yardstick: a square wave has large steps anyway, so
        // a fixed limit would not fit both recipes.
        float inside = LargestStep(samples, false);
        EXPECT_LE(LargestStep(samples, true), inside * 1.01f)
            << text;  // the seam is no louder than the sound
        EXPECT_LE(Peak(samples), 0.9f);
    }
    // Four beats written and repeated once make 8, at 60 / 150 = 0.4 s each: 3.2 s.
    EXPECT_FLOAT_EQ(sound::Parse(tune, true).length, 8 * 60.0f / 150.0f);
}

TEST(SoundRecipe, RepeatPlaysFromTheLastMark) {
    // A section that comes in late: the rest before the mark is not repeated.
    const char* tune = R"(
tempo 60
instrument a
  layer sine
track a
  C4:1 | r:3
  mark
  E4:1 G4:1
  repeat 2
track a
  C3:1
  repeat 1
)";
    auto recipe = sound::Parse(tune, true);
    ASSERT_EQ(recipe.tracks.size(), 2u);
    const auto& late = recipe.tracks[0].notes;
    // The rest is stored as a note too: C4, r, E4, G4, then E4 G4 twice more.
    ASSERT_EQ(late.size(), 8u);
    // The mark is at beat 4 and its section is 2 beats long, so the repeats start at 6 and 8 and
    // the last G4 at 9.
    EXPECT_FLOAT_EQ(late.back().beat, 9.0f);
    EXPECT_FLOAT_EQ(late.back().frequency, late[3].frequency);  // G4 again
    EXPECT_EQ(recipe.tracks[1].notes.size(), 2u);               // a new track starts unmarked
    EXPECT_FLOAT_EQ(recipe.length, 10.0f);
}

TEST(SoundRecipe, MistakesNameTheirLine) {
    for (const char* bad : {"length 1\nlayer sine\n  wobble 3\n", "length 1\npitch 3\n",
                            "tempo 90\ninstrument a\n  layer sine\ntrack a\n  H4:1\n", "track none\n"}) {
        try {
            // The texts containing a track are parsed as tunes, the others as effects.
            sound::Parse(bad, std::string(bad).find("track") != std::string::npos);
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("line"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(sound::Parse("layer sine\n", false), std::runtime_error);  // no length
}

}  // namespace
