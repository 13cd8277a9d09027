#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/sprite_texture.hpp"
#include "engine/graphics/text.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/graphics/tilemap.hpp"
#include "graphics_fixture.hpp"
#include "support/temp_dir.hpp"

namespace engine::testing {
namespace {

uint8_t Channel(uint32_t rgba, int i) {
    return static_cast<uint8_t>((rgba >> (8 * i)) & 0xff);
}  // r, g, b, a

class Render : public GraphicsTest {
  protected:
    uint32_t PixelAt(int x, int y) {
        std::vector<uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer.ReadPixels(pixels, w, h));
        return pixels.at(static_cast<size_t>(y) * w + x);
    }
};

TEST_F(Render, SpritesAreDrawnTintedFlippedAndOverTheBackground) {
    // A sprite whose left half is white and right half is clear, tinted red.
    Object& o = Place({0, 0});
    auto& s = o.Add<SpriteRenderer>("sprites/test/half.svg", Vec2{4, 4});
    s.color = Color{1, 0, 0, 1};
    Frame();
    uint32_t left = PixelAt(270 - 40, 480), right = PixelAt(270 + 40, 480), outside = PixelAt(10, 10);
    EXPECT_GT(Channel(left, 0), 240);
    EXPECT_LT(Channel(left, 2), 15);
    EXPECT_GT(Channel(right, 2), 240);  // the camera's blue shows through
    EXPECT_GT(Channel(outside, 2), 240);
    s.flipX = true;
    Frame();
    EXPECT_GT(Channel(PixelAt(270 + 40, 480), 0), 240);
    EXPECT_LT(Channel(PixelAt(270 - 40, 480), 0), 15);
}

// A sprite drawn far from its picture's proportions (a beam along a level's side) is rasterised
// at the size it covers, the picture stretched over it, and copied without scaling: its left half
// is white from top to bottom and its right half clear.
TEST_F(Render, ASpriteFarFromItsProportionsIsRasterisedStretchedAtItsSize) {
    auto& beam = Place({0, 0}).Add<SpriteRenderer>("sprites/test/half.svg", Vec2{2, 30});
    Frame();
    EXPECT_EQ(renderer.Stats().scaled, 0u);
    const Vec2 top = camera->WorldToScreen({0, 14.5f}), bottom = camera->WorldToScreen({0, -14.5f});
    for (float y : {top.y, 480.0f, bottom.y}) {
        const uint32_t left = PixelAt(static_cast<int>(top.x) - 10, static_cast<int>(y));
        const uint32_t right = PixelAt(static_cast<int>(top.x) + 10, static_cast<int>(y));
        EXPECT_GT(Channel(left, 0), 240) << "at " << y;
        EXPECT_GT(Channel(left, 1), 240) << "at " << y;
        EXPECT_LT(Channel(right, 0), 15) << "at " << y;  // the camera's blue shows through
    }
    beam.size = {30, 2};  // and across, wider than the screen
    Frame();
    EXPECT_EQ(renderer.Stats().scaled, 0u);
    for (int x : {5, 260}) EXPECT_GT(Channel(PixelAt(x, 480), 1), 240) << "at " << x;
    for (int x : {280, 535}) EXPECT_LT(Channel(PixelAt(x, 480), 0), 15) << "at " << x;
}

// A scene load lets go of the pages only the old scene drew, once the new scene has drawn for a
// while (its background arrives a frame late); a sprite both scenes draw stays, and one let go of
// is rasterised again when it is shown again.
TEST_F(Render, ASceneLoadLetsGoOfWhatOnlyTheOldSceneDrew) {
    auto scene = [](bool sky) {
        return [sky](Engine& world) {
            auto& eye = world.CreateObject("eye").Add<Camera>();
            eye.orthographicSize = 17.5f;
            eye.background = Color{0, 0, 1, 1};
            world.CreateObject("stone").Add<SpriteRenderer>("sprites/demo/stone.svg", Vec2{1, 1});
            if (sky) {
                auto& back =
                    world.CreateObject("sky").Add<SpriteRenderer>("sprites/demo/sky.svg", Vec2{19, 30});
                back.SetSortingLayer("Background");
            }
        };
    };
    engine.RegisterScene(0, "Sky", scene(true));
    engine.RegisterScene(1, "Stones", scene(false));
    engine.LoadScene(0);
    Frame(2);
    const uint32_t skyPixel = PixelAt(100, 200);
    const size_t withSky = renderer.TextureBytes();
    const size_t skyBytes = static_cast<size_t>(SpritePixels(19 * 960.0f / 35.0f)) *
                            static_cast<size_t>(SpritePixels(30 * 960.0f / 35.0f)) * 4;

    engine.LoadScene(1);
    Frame(5);
    EXPECT_EQ(renderer.TextureBytes(), withSky);  // not while the new scene settles
    Frame(40);
    EXPECT_EQ(renderer.TextureBytes(), withSky - skyBytes);  // the stone's page stays
    EXPECT_GT(Channel(PixelAt(100, 200), 2), 240);

    engine.LoadScene(0);
    Frame(2);
    EXPECT_EQ(renderer.TextureBytes(), withSky);
    EXPECT_EQ(PixelAt(100, 200), skyPixel);
}

// The glyph page starts small and doubles when it fills: the glyphs already on it are drawn
// again at their places on the bigger page, and text drawn before looks the same after.
TEST_F(Render, TheGlyphPageGrowsWithoutChangingTheGlyphsOnIt) {
    renderer.AddPainter(this, 0, [](DrawList& list) {
        TextRenderer::Get().Draw(list, "Bop gear", {20, 20}, {.pixelSize = 40, .color = Color{1, 1, 1, 1}});
    });
    Frame();
    std::vector<uint32_t> before, after;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(before, w, h));
    const size_t small = renderer.TextureBytes();

    // Some hundred big glyphs overfill a page of 512, not one of 1024.
    std::string many;
    for (char c = '!'; c <= '~'; ++c) many += c;
    (void)TextRenderer::Get().Measure(many, 90.0f);
    Frame(2);
    ASSERT_TRUE(renderer.ReadPixels(after, w, h));
    renderer.RemovePainter(this);
    EXPECT_EQ(renderer.TextureBytes(), small + size_t{1024 * 1024 - 512 * 512} * 4);  // the old page went
    size_t changed = 0;
    for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
    EXPECT_EQ(changed, 0u);
}

TEST_F(Render, CaptureWritesAPngOfTheFrameSize) {
    Place({0, 0}).Add<SpriteRenderer>("sprites/fx/dot.svg", Vec2{2, 2});
    Frame();
    support::TempDir dir;
    auto file = dir.path() / "frame.png";
    ASSERT_TRUE(renderer.Capture(file.string()));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    ASSERT_EQ(in.gcount(), 24);
    EXPECT_EQ(std::string(head.begin() + 1, head.begin() + 4), "PNG");
    auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);
    EXPECT_FALSE(renderer.Capture((dir.path() / "no" / "such" / "folder.png").string()));
}

TEST_F(Render, AMissingSpriteIsLoggedByNameAndDrawsNothing) {
    support::TempDir dir;
    auto logFile = dir.path() / "log.txt";
    log::SetFile(logFile.string());
    Place({0, 0}).Add<SpriteRenderer>("sprites/nowhere/ghost.svg", Vec2{2, 2});
    Frame(2);
    EXPECT_FALSE(Textures().Svg("sprites/nowhere/ghost.svg", 32, 32).Valid());
    log::SetFile("");
    std::stringstream text;
    text << std::ifstream(logFile).rdbuf();
    EXPECT_NE(text.str().find("sprites/nowhere/ghost.svg"), std::string::npos) << text.str();
    EXPECT_EQ(renderer.Stats().triangles, 0u);
}

// 700 cells over four full-screen layers, with no GPU: the budget is a few batches and a few ms.
class Budget : public GraphicsTest, public ::testing::WithParamInterface<int> {
  protected:
    Budget() : GraphicsTest(540 * GetParam(), 960 * GetParam()) {}
};

TEST_P(Budget, AFullScreenOfCellsDrawsInFewBatches) {
    // Blocks as objects of their own, as the game makes them, and gears between them.
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 35; ++y) {
            if ((x + y) % 5 != 0)
                Place({-9.5f + x, -17.0f + y}).Add<SpriteRenderer>("sprites/demo/stone.svg", Vec2{1, 1});
        }
    }
    for (int i = 0; i < 140; ++i) {
        const int row = i / 20, column = i % 20;
        Place({-9.5f + column, -17 + row * 5.0f})
            .Add<SpriteRenderer>("sprites/demo/gear_cyan.svg", Vec2{1, 1});
    }
    // The backgrounds: an opaque sky, two see-through skylines and a haze in front.
    const char* layers[] = {"sky", "city_far", "city_near", "haze"};
    for (const char* layer : layers) {
        auto& s =
            Place({0, 0}).Add<SpriteRenderer>(std::string("sprites/demo/") + layer + ".svg", Vec2{19.7f, 35});
        s.SetSortingLayer(std::string_view(layer) == "haze" ? "Foreground" : "Background");
    }
    Frame(3);
    const int frames = 30;
    double build = 0, render = 0;
    for (int i = 0; i < frames; ++i) {
        Frame();
        build += renderer.Stats().buildMs;
        render += renderer.Stats().renderMs;
    }
    EXPECT_EQ(renderer.Stats().drawn, 704u);
    EXPECT_LE(renderer.Stats().drawCalls, 20);
    RecordProperty("build_ms", std::to_string(build / frames));
    RecordProperty("render_ms", std::to_string(render / frames));
    std::printf("700 sprites and 4 layers at %dx%d: %d draw calls, build %.2f ms, render %.2f ms\n",
                540 * GetParam(), 960 * GetParam(), renderer.Stats().drawCalls, build / frames,
                render / frames);
}

INSTANTIATE_TEST_SUITE_P(ScreenDensity, Budget, ::testing::Values(1, 2));

// Without a GPU a quad drawn at any other size than its raster's is scaled, at many times the
// cost of a copy. Cells 27.43 pixels apart cover 27 or 28 pixels and the tiles of a layer their
// raster's size or a pixel more: all are copied, the tiles off the screen are left out, and
// nothing leaves a seam for the background to show through.
TEST_F(Render, CellsAndLayerTilesAreCopiedAtTheirRastersSizeWithoutSeams) {
    camera->GetTransform().SetPosition({0.3f, 0.2f});
    for (int i = 0; i < 20; ++i)
        Place({-9.5f + i, 0}).Add<SpriteRenderer>("sprites/demo/stone.svg", Vec2{1, 1});
    auto& sky = Place({5, 0}).Add<SpriteRenderer>("sprites/demo/sky.svg", Vec2{19.7f, 35});
    sky.SetSortingLayer("Background");
    sky.drawMode = DrawMode::Tiled;
    sky.area = {3 * 19.7f, 35};
    Frame(2);
    EXPECT_EQ(renderer.Stats().scaled, 0u);
    EXPECT_EQ(renderer.Stats().triangles, 2u * (20 + 2));  // the right-hand tile is off the screen
    std::vector<uint32_t> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer.ReadPixels(pixels, w, h));
    const int cellRow = static_cast<int>(camera->WorldToScreen({0, 0}).y);
    for (int y : {cellRow, 100}) {
        for (int x = 0; x < w; ++x) {
            const uint32_t p = pixels.at(static_cast<size_t>(y) * w + x);
            ASSERT_FALSE(Channel(p, 2) > 240 && Channel(p, 0) < 15) << "background at " << x << ", " << y;
        }
    }
}

// A sprite with alternates has them ready at every size it is drawn at, and its own one-pixel-larger
// rasters: switching to one and moving by fractions of a pixel asks for no raster not made before.
TEST_F(Render, AlternatesAreRasterisedBeforeTheSwitch) {
    struct Recording : TextureStore {
        explicit Recording(TextureStore& store) : inner(store) {}
        TextureStore& inner;
        std::set<std::tuple<std::string, int, int>> asked;
        int fresh = 0;
        TextureRef Upload(const uint32_t* rgba, int w, int h) override { return inner.Upload(rgba, w, h); }
        void Update(const TextureRef& t, const uint32_t* rgba) override { inner.Update(t, rgba); }
        void UpdateRect(const TextureRef& t, int x, int y, int w, int h, const void* rgba,
                        int pitch) override {
            inner.UpdateRect(t, x, y, w, h, rgba, pitch);
        }
        TextureRef Svg(const std::string& path, int w, int h) override {
            fresh += asked.emplace(path, w, h).second ? 1 : 0;
            return inner.Svg(path, w, h);
        }
        TextureRef Png(const std::string& path) override { return inner.Png(path); }
    } store(renderer);
    for (bool alternates : {false, true}) {
        Object& o = Place({0.1f, 0.1f});
        auto& s = o.Add<SpriteRenderer>("sprites/test/half.svg", Vec2{0.4f, 0.2f});
        if (alternates) s.SetAlternates({"sprites/test/half.svg", "sprites/fx/dot.svg"});
        DrawList list;
        DrawContext context{list, *camera, store};
        s.Draw(context);
        const int before = store.fresh;
        s.SetSprite("sprites/fx/dot.svg");
        for (float dx = 0; dx < 1.0f; dx += 0.01f) {
            o.GetTransform().SetPosition({0.1f + dx / 27.0f, 0.1f + dx / 27.0f});
            s.Draw(context);
        }
        EXPECT_EQ(store.fresh > before, !alternates) << alternates;
        store.asked.clear();
        engine.Destroy(o);
        Frame();
    }
}

TEST_F(Render, TiledAndSlicedSpritesCoverTheirAreaFromThePivot) {
    Object& o = Place({10, 10});
    auto& s = o.Add<SpriteRenderer>("sprites/demo/stone.svg", Vec2{1, 1});
    s.pivot = {0.5f, 0};
    s.area = {2.5f, 2};
    struct Case {
        DrawMode mode;
        size_t quads;
    } cases[] = {{DrawMode::Simple, 1}, {DrawMode::Tiled, 6}, {DrawMode::Sliced, 9}};
    for (const Case& c : cases) {
        s.drawMode = c.mode;
        s.MarkChanged();
        camera->GetTransform().SetPosition({10, 10});
        Frame();
        EXPECT_EQ(renderer.Stats().triangles, 2 * c.quads);
        Rect b = s.WorldBounds();
        Vec2 size = c.mode == DrawMode::Simple ? Vec2{1, 1} : Vec2{2.5f, 2};
        EXPECT_EQ(b, (Rect{10 - size.x / 2, 10, size.x, size.y}));
    }
    // A turned and scaled parent turns and scales the bounds.
    Object& parent = Place({0, 0});
    o.SetParent(&parent, false);
    o.GetTransform().SetLocalPosition({0, 0});
    parent.GetTransform().SetLocalAngle(90);
    parent.GetTransform().SetLocalScale({2, 2});
    Rect b = s.WorldBounds();
    EXPECT_NEAR(b.x, -4, 1e-4);  // up (the pivot side) now points left
    EXPECT_NEAR(b.w, 4, 1e-4);
    EXPECT_NEAR(b.h, 5, 1e-4);
}

TEST_F(Render, TilemapConvertsCellsAndDrawsOnlyTheVisibleChunks) {
    Object& o = Place({-100, -2});
    auto& map = o.Add<Tilemap>();
    map.cellSize = 2;
    struct Case {
        CellCoord cell;
        Vec2 centre;
    } cases[] = {{{0, 0}, {-99, -1}}, {{-1, -1}, {-101, -3}}, {{50, 3}, {1, 5}}};
    for (const Case& c : cases) {
        EXPECT_EQ(map.CellToWorld(c.cell), c.centre);
        EXPECT_EQ(map.WorldToCell(c.centre), c.cell);
        EXPECT_EQ(map.WorldToCell(c.centre + Vec2{0.99f, -0.99f}), c.cell);
    }
    for (int x = 0; x < 400; ++x) {
        for (int y = 0; y < 100; ++y) map.SetCell({x, y}, {"sprites/demo/stone.svg"});
    }
    EXPECT_EQ(map.CellCount(), 40000u);
    Tilemap::Cell cell;
    EXPECT_TRUE(map.GetCell({399, 99}, cell));
    map.ClearCell({399, 99});
    EXPECT_FALSE(map.GetCell({399, 99}, cell));
    Frame();
    // The view covers columns 45 to 54 and rows 0 to 9 (the map starts below the view's middle).
    EXPECT_EQ(map.DrawnCells(), 100u);
}

}  // namespace
}  // namespace engine::testing
