#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/text.hpp"
#include "graphics_fixture.hpp"

namespace engine::testing {
namespace {

TEST_F(GraphicsTest, TextMeasuresAndDrawsRunsWithAFallbackFace) {
    auto& text = TextRenderer::Get();
    EXPECT_EQ(text.Measure("", 40), 0.0f);
    float one = text.Measure("Play", 40), two = text.Measure("PlayPlay", 40);
    EXPECT_GT(one, 40);
    EXPECT_NEAR(two, 2 * one, 3);
    EXPECT_GT(text.Measure("Play", 40, FontWeight::Bold), one * 0.98f);
    EXPECT_NEAR(text.Measure("Play", 80), 2 * one, 4);
    LineMetrics m = text.Metrics(40);
    EXPECT_GT(m.ascent, 20);
    EXPECT_GE(m.lineHeight, m.ascent + m.descent - 1);

    // One caret stop per character (not per byte) and one after the last.
    std::vector<float> carets = text.CaretOffsets("a\xC3\xA9\xE2\x9C\x93", 40);  // a, e acute, check mark
    ASSERT_EQ(carets.size(), 4u);
    EXPECT_TRUE(std::is_sorted(carets.begin(), carets.end()));
    EXPECT_GT(carets[3] - carets[2], 10);  // the check mark comes from the fallback face, not a blank

    DrawList list;
    float advance = text.Draw(list, "Hi \xE2\x9C\x93", {10, 10}, {40, Color{}, FontWeight::Bold});
    EXPECT_FLOAT_EQ(advance, text.Measure("Hi \xE2\x9C\x93", 40, FontWeight::Bold));
    EXPECT_EQ(list.Indices().size(), 3u * 6);  // the space draws nothing
    EXPECT_EQ(list.Batches().size(), 1u);      // glyphs share one atlas page
}

// Prepared glyphs are drawn without rasterising: only a character not prepared, or the same
// characters at another size or weight, makes new ones.
TEST_F(GraphicsTest, PreparedGlyphsDrawWithoutNewOnes) {
    auto& text = TextRenderer::Get();
    text.Prepare("0123456789:.", 27);
    const size_t prepared = text.GlyphCount();
    DrawList list;
    for (const char* shown : {"59", "10:07", "3.5", "0"}) text.Draw(list, shown, {0, 0}, {27});
    EXPECT_EQ(text.GlyphCount(), prepared);
    text.Draw(list, "x", {0, 0}, {27});
    EXPECT_EQ(text.GlyphCount(), prepared + 1);
    text.Draw(list, "59", {0, 0}, {28});
    text.Draw(list, "59", {0, 0}, {27, Color{}, FontWeight::Bold});
    EXPECT_EQ(text.GlyphCount(), prepared + 1 + 2 + 2);
}

TEST_F(GraphicsTest, ParticlesBurstLiveAndDieTheSameWayForTheSameSeed) {
    auto run = [&](uint64_t seed) {
        engine.GetRandom().Seed(seed);
        Object& o = Place({0, 0});
        auto& ps = o.Add<ParticleSystem>();
        ps.bursts = {{0.0f, 12}, {0.5f, 8}};
        ps.rate = 30;
        ps.duration = 1.0f;
        ps.lifetime = {0.3f, 0.6f};
        ps.gravity = {0, -10};
        Frame();
        std::vector<size_t> counts{ps.ParticleCount()};
        for (int i = 0; i < 100; ++i) {
            Frame();
            counts.push_back(ps.ParticleCount());
        }
        EXPECT_FALSE(ps.IsAlive());
        Rect bounds = ps.WorldBounds();
        engine.Destroy(o);
        Frame();
        return std::make_pair(counts, bounds);
    };
    auto [counts, bounds] = run(7);
    EXPECT_GE(counts[0], 12u);        // the first burst is out on the first frame
    EXPECT_GE(counts[31], 8u);        // the second after half a second, the rate in between
    EXPECT_EQ(counts.back(), 0u);     // a second after it stopped, every particle is gone
    EXPECT_EQ(run(7).first, counts);  // same seed, same run
}

TEST_F(GraphicsTest, ParticleSystemStopsAndClears) {
    Object& o = Place({0, 0});
    auto& ps = o.Add<ParticleSystem>();
    ps.rate = 60;
    ps.loop = true;
    ps.lifetime = {1, 1};
    Frame(10);
    ASSERT_GT(ps.ParticleCount(), 5u);
    EXPECT_TRUE(ps.IsVisible());
    EXPECT_EQ(renderer.Stats().triangles, 2 * ps.ParticleCount());
    ps.Stop();
    size_t before = ps.ParticleCount();
    Frame();
    EXPECT_LE(ps.ParticleCount(), before);
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0u);
    Frame(3);
    EXPECT_EQ(ps.ParticleCount(), 0u);
}

TEST_F(GraphicsTest, LinesDrawRibbonsOrEvenlySpacedDots) {
    Object& o = Place({1, 1});
    auto& line = o.Add<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPoints({{0, 0}, {4, 0}, {4, 4}});
    Rect b = line.WorldBounds();
    EXPECT_NEAR(b.x, 0.95f, 1e-4);
    EXPECT_NEAR(b.w, 4.1f, 1e-4);
    Frame();
    EXPECT_EQ(renderer.Stats().triangles, 4u);  // two segments, two triangles each

    line.dotSprite = "sprites/fx/dot.svg";
    line.dotSpacing = 1.0f;
    Frame();
    EXPECT_EQ(renderer.Stats().triangles, 9u * 2);  // dots at 0, 1, ... 8 along the 8 units
}

}  // namespace
}  // namespace engine::testing
