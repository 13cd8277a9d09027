/*
 * Sets up an engine world for HUD tests and drives it frame by frame. The constructor adds the
 * systems, resets static game state that outlives a single test, fills in a sample level and
 * registers the scenes. A derived test changes `level` or the LevelBuilder mode, calls Play() to
 * load the play scene, and advances it with Frames() or Seconds(). Hud(), Win() and Fail() reach
 * the running scene through PlaymodeUIManager's static handle, so they need a Play() first and
 * have to be fetched again after a reload.
 */
#pragma once
// A level played through the real play scene with the real HUD in front of it, on a portrait
// window with the UI's pointer router. The menu and the editor are empty scenes, so that leaving
// play mode can be seen. Preferences and level files go to a folder of this test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "content/hud/play_hud.hpp"
#include "content/playmode/play_scene.hpp"
#include "engine/device/paths.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_engine.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/save_manager.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/hud/fail_screen.hpp"
#include "game/playmode/hud/playmode_ui_manager.hpp"
#include "game/playmode/hud/retry_counter.hpp"
#include "game/playmode/hud/win_screen.hpp"
#include "game/playmode/playmode_manager.hpp"

namespace playmode_test {

engine::Template RobotTemplate();

namespace fs = std::filesystem;
using game::LevelBuilder;
using game::PlaymodeManager;
using game::PlaymodeUIManager;

class HudFixture : public ::testing::Test {
  protected:
    HudFixture() {
        world.AddSystem<engine::Input>();
        world.AddSystem<engine::Physics>();
        world.AddSystem<engine::Tweens>();
        canvases = &world.AddSystem<engine::ui::CanvasSystem>();
        world.AddSystem<engine::ui::EventSystem>();
        // The canvas and the camera get the same 540 by 960 area, so pointer positions in tests
        // are given in these pixels.
        canvases->SetWindowSize({540, 960});
        canvases->SetTextEngine(&text);
        engine::Camera::SetViewport({0, 0, 540, 960});

        // The process id keeps test processes that run side by side out of each other's folder,
        // and the removal clears what an earlier process with the same id left.
        root = fs::temp_directory_path() / ("bopvex_hud_" + std::to_string(::getpid()));
        fs::remove_all(root);
        engine::paths::SetDataFolder(root);
        // Closed after the folder changes, so that preferences opened by an earlier test are not
        // carried into this one.
        engine::Preferences::CloseShared();

        game::BackgroundManager::instance = nullptr;
        game::AppManager::prevScene = -1;
        game::RetryCounter::retries = 0;
        LevelBuilder::SetLocalLevel();
        level = game::Level("Clock Tower", "Ana");
        level.StructInfo.levelScreens = {1, 1};
        level.StructInfo.TimeLimit = 60;
        level.StructInfo.AllJumpsLimit = 12;
        level.StructInfo.GroundJumpsLimit = 8;
        world.RegisterScene(game::scene_index::kMenu, "Menu", [](engine::Engine&) {});
        world.RegisterScene(game::scene_index::kEditor, "Editor", [](engine::Engine&) {});
        world.RegisterScene(game::scene_index::kPlaymode, "Playmode", [](engine::Engine& w) {
            w.CreateObject("Save").Add<game::SaveManager>();
            content::BuildPlayHud(w);
            content::BuildPlayScene(w, RobotTemplate());
        });
    }
    ~HudFixture() override {
        engine::Preferences::CloseShared();
        fs::remove_all(root);
    }

    void Play() {
        LevelBuilder::_LevelForBuild = level;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        Frames(2);  // the load, then the scene's start
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    // Counts sixty frames to the second and rounds to the nearest: 0.75 gives 45.5, cut to 45
    // frames. Without the half, a product a hair under a whole number would lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    PlaymodeUIManager& Hud() { return *PlaymodeUIManager::_instance.Get(); }
    game::WinScreen& Win() { return *Hud()._winScreen.Get(); }
    game::FailScreen& Fail() { return *Hud()._lostScreen.Get(); }
    // Null counts as hidden, and so does an object that is active itself under an inactive parent.
    static bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(const engine::Handle<engine::Object>& o) { return Shown(o.Get()); }
    template <class C>
    static bool Shown(const engine::Handle<C>& c) {
        return c && c->GetObject().ActiveInHierarchy();
    }

    engine::Engine world;
    engine::ui::MonoTextEngine text;
    engine::ui::CanvasSystem* canvases = nullptr;
    fs::path root;
    game::Level level;
};

}  // namespace playmode_test
