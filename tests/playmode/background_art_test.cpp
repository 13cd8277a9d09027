// The level backgrounds as a player sees them: every layer joins itself where its tiles meet, and
// the layers cover the whole view wherever the camera goes, at every zoom.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/playmode/backgrounds.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/level.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/playmode_camera_behaviour.hpp"
#include "support/game_launch.hpp"

namespace playmode_test {
namespace {

struct Frame {
    std::vector<uint32_t> rgba;
    int width = 0, height = 0;
    uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

Frame Read(support::Harness& game) {
    Frame frame;
    EXPECT_TRUE(game.App().GetRenderer().ReadPixels(frame.rgba, frame.width, frame.height));
    return frame;
}

int Difference(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift : {0, 8, 16})
        sum += std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
    return sum;
}

// A camera of 20 world units of height on 960 pixels (48 to the unit) looking at one layer sprite
// tiled 2 x 2 around the origin, so that the tiles meet at the middle of the screen.
constexpr float kPixelsPerUnit = 48.0f;

support::LaunchOptions TileScene(std::string sprite, float tile) {
    return {.configure = [sprite, tile](engine::Engine& world) {
        world.RegisterScene(0, "Tiles", [sprite, tile](engine::Engine& w) {
            engine::Object& eye = w.CreateObject("camera");
            auto& camera = eye.Add<engine::Camera>();
            camera.orthographicSize = 960.0f / kPixelsPerUnit / 2.0f;
            camera.background = engine::Color::Hex(0x808080);
            auto& layer =
                w.CreateObject("layer").Add<engine::SpriteRenderer>(sprite, engine::Vec2{tile, tile});
            layer.drawMode = engine::DrawMode::Tiled;
            layer.area = {2.0f * tile, 2.0f * tile};
        });
        world.LoadScene(0);
    }};
}

// Rows (or columns) along a join whose two sides differ plainly: a shape cut off at the tile's edge.
int BrokenAlongJoin(const Frame& frame, bool vertical, int tilePixels) {
    const int cx = frame.width / 2, cy = frame.height / 2;
    int broken = 0;
    for (int i = -tilePixels + 2; i < tilePixels - 2; ++i) {
        const bool cut = vertical ? Difference(frame.At(cx + i, cy - 1), frame.At(cx + i, cy)) > 36
                                  : Difference(frame.At(cx - 1, cy + i), frame.At(cx, cy + i)) > 36;
        broken += cut;
    }
    return broken;
}

TEST(BackgroundArt, EveryLayerJoinsItselfWhereItsTilesMeet) {
    const auto& backgrounds = content::BackgroundLayers().backgrounds;
    for (size_t id = 0; id < backgrounds.size(); ++id) {
        for (const std::string& path : backgrounds[id].GetPaths()) {
            for (float tile : {3.0f, 9.0f}) {  // a small and a large raster: zoomed out and in
                support::Harness game(TileScene(path, tile));
                game.Frames(2);
                const Frame frame = Read(game);
                const int pixels = static_cast<int>(tile * kPixelsPerUnit);
                const int across = std::min(pixels, frame.height / 2);
                // Every layer repeats sideways; only those that wrap vertically must also join top to bottom.
                EXPECT_LE(BrokenAlongJoin(frame, false, across), across / 25)
                    << path << " at " << tile << ": its left and right edges do not meet";
                if (backgrounds[id].infY) {
                    EXPECT_LE(BrokenAlongJoin(frame, true, std::min(pixels, frame.width / 2)), across / 25)
                        << path << " at " << tile << ": its top and bottom edges do not meet";
                }
            }
        }
    }
}

TEST(BackgroundArt, EveryBackgroundFillsTheViewWhereverTheCameraGoes) {
    // A small window: what is covered does not depend on the pixels.
    support::Harness game(support::Game({.width = 270, .height = 480}));
    ASSERT_TRUE(support::ReachMenu(game));
    const auto& backgrounds = content::BackgroundLayers().backgrounds;
    for (size_t id = 0; id < backgrounds.size(); ++id) {
        game::Level level("Backdrop " + std::to_string(id), "Bopvex");
        level.MetaData.BackgroundId = static_cast<int>(id);
        level.StructInfo.levelScreens = {3, 3};
        level.StructInfo.TimeLimit = 60;
        for (int x = 0; x < 12; ++x) {
            game::Block floor;
            floor.BlockType = game::BlockType::defaultBlock;
            floor.BlockPosition = {x, 1, 0};
            floor.ConnectedBlockPos = {-1, -1, -1};
            level.StructInfo.BlockTiles.push_back(floor);
        }
        game::LevelBuilder::PlayLevel(level, false, game::scene_index::kPlaymode);
        ASSERT_TRUE(game.WaitForScene(game::scene_index::kPlaymode));
        game::BackgroundManager::ResetBackground();  // as the next level of a story does
        game.Seconds(0.5);
        engine::Camera* camera = engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        camera->background = engine::Color::Hex(0xff00ff);  // whatever shows of it is a hole
        game::PlaymodeCameraBehaviour::SetFollowedTransform(nullptr);

        struct Zoom {
            const char* name;
            void (*apply)();
        } zooms[] = {{"default", game::PlaymodeCameraBehaviour::Default},
                     {"in", game::PlaymodeCameraBehaviour::Zoom},
                     {"out", game::PlaymodeCameraBehaviour::Unzoom}};
        for (const Zoom& zoom : zooms) {
            zoom.apply();
            game.Seconds(0.7);  // the zoom's tween has ended
            // Across several tile widths and, for the backgrounds that wrap vertically, heights.
            for (engine::Vec2 at : {engine::Vec2{10, 17}, {97, 40}, {140, 90}}) {
                camera->GetTransform().SetPosition(at);
                game.Frames(2);
                const Frame frame = Read(game);
                int holes = 0;
                for (uint32_t pixel : frame.rgba) holes += (pixel & 0xffffffu) == 0xff00ffu;
                EXPECT_EQ(holes, 0) << "background " << id << " zoomed " << zoom.name << " at " << at.x << ","
                                    << at.y;
            }
            if (zoom.apply != game::PlaymodeCameraBehaviour::Zoom) {
                camera->GetTransform().SetPosition({30, 17});
                game.Frames(2);
                game.Screenshot("background_" + std::to_string(id) + "_" + zoom.name);
            }
        }
    }
}

}  // namespace
}  // namespace playmode_test
