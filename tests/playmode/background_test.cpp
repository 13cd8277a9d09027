// Level backgrounds: which one is shown, when its layers arrive, and that a replay keeps it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/device/paths.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "game/foundation/app_manager.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/foundation/scene_index.hpp"
#include "game/playmode/background_manager.hpp"
#include "game/playmode/on_load_backs.hpp"

namespace playmode_test {
namespace {

namespace fs = std::filesystem;
using game::BackgroundManager;

// Loads small Menu and Playmode scenes over a temporary asset folder. The manager, the app manager
// and the level builder keep their state in statics that outlive a test, so the constructor clears
// what an earlier test may have left.
class Backgrounds : public ::testing::Test {
  protected:
    // The process id in the folder's name keeps test processes running side by side out of each
    // other's files.
    Backgrounds() : folder(fs::temp_directory_path() / ("bg_test_" + std::to_string(getpid()))) {
        fs::create_directories(folder / "bg");
        // There is deliberately no missing.svg, though Build() names it as a part: it is the layer
        // that fails to load.
        for (const char* name : {"back.svg", "a.svg", "b.svg"})
            std::ofstream(folder / "bg" / name) << "<svg/>";
        engine::paths::AddAssetFolder(folder);
        // The log goes to a file so that Log() can search it for the messages the tests expect.
        engine::log::SetFile((folder / "log.txt").string());
        engine::log::SetQuiet(true);
        BackgroundManager::instance = nullptr;
        BackgroundManager::haveMain = false;
        game::AppManager::prevScene = -1;
        world.RegisterScene(game::scene_index::kMenu, "Menu", [](engine::Engine&) {});
        world.RegisterScene(game::scene_index::kPlaymode, "Playmode",
                            [this](engine::Engine& w) { Build(w); });
    }
    ~Backgrounds() override {
        engine::log::SetFile((folder / "closed.txt").string());
        fs::remove_all(folder);
    }

    // Runs on every load of Playmode, so a restart makes a second manager next to the kept one. Id
    // 0 is a layered background and id 1 a plain colour.
    void Build(engine::Engine& w) {
        engine::Object& root = w.CreateObject("Background");
        auto& manager = root.Add<BackgroundManager>();
        game::BackgroundLoad layered{.parts = {"a.svg", "b.svg", "missing.svg"}, .path = "bg"};
        game::BackgroundLoad plain{.colorOnly = true, .color = engine::Color::Hex(0x335577)};
        manager._backgroundsLoad.backgrounds = {layered, plain};
        manager._backgroundBacksLoad = {"bg/back.svg", "bg/back.svg"};
        // Four renderers: index 0 takes the back picture and 1 to 3 take the parts in order, so
        // "missing.svg" belongs to layer 3.
        for (int i = 0; i < 4; ++i) {
            manager._backgroundParts.emplace_back(
                w.CreateObject("layer", &root).Add<engine::SpriteRenderer>());
        }
        manager.emptySprite = &w.CreateObject("plain", &root).Add<engine::SpriteRenderer>();
        engine::Object& pause = w.CreateObject("pause");
        // Made anew with each load, so the handle has to be set again here.
        button = &pause.Add<engine::ui::Button>();
        pause.Add<game::OnLoadBacks>().button = button;
    }
    // The id must be set before the load, as the manager picks its background from it. Three
    // frames are enough for the scene to start and its layers to arrive.
    void Play(int backgroundId) {
        game::LevelBuilder::_LevelForBuild.MetaData.BackgroundId = backgroundId;
        game::AppManager::LoadScene(game::scene_index::kPlaymode);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(engine::Time::kStep);
    }
    // Needs a living manager, so call it only after Playmode has loaded and before the background
    // is destroyed.
    BackgroundManager& Kept() { return *BackgroundManager::instance.Get(); }
    std::string Sprite(int layer) { return Kept()._backgroundParts[static_cast<size_t>(layer)]->sprite; }
    // Returns everything logged since the test began, so a match may come from an earlier step.
    std::string Log() {
        std::ifstream in(folder / "log.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder;
    engine::Engine world;
    engine::Handle<engine::ui::Button> button;
};

TEST_F(Backgrounds, LayersArriveAndTheCompletionIsRaisedOnceAfterTheLast) {
    int completions = 0;
    // The event is static, and a listener left from another test would be called here too.
    BackgroundManager::onLoadAllSprites.Clear();
    game::LevelBuilder::_LevelForBuild.MetaData.BackgroundId = 0;
    game::AppManager::LoadScene(game::scene_index::kPlaymode);
    world.RunFrame(engine::Time::kStep);
    // Subscribed after the first frame; the Loading() check below shows that the completion had
    // not been raised before the count began.
    BackgroundManager::onLoadAllSprites.SubscribeForever([&] { ++completions; });
    EXPECT_TRUE(BackgroundManager::Loading());
    Frames(3);
    EXPECT_FALSE(BackgroundManager::Loading());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Sprite(0), "bg/back.svg");
    EXPECT_EQ(Sprite(1), "bg/a.svg");
    EXPECT_EQ(Sprite(2), "bg/b.svg");
    EXPECT_EQ(Sprite(3), "");  // missing: left empty, and said
    // Three tiles across, so that a layer a whole tile away from the camera still covers the view.
    engine::SpriteRenderer& layer = *Kept()._backgroundParts[1];
    EXPECT_EQ(layer.drawMode, engine::DrawMode::Tiled);
    EXPECT_EQ(layer.size, (engine::Vec2{100, 100}));
    // Only the width is tripled, from 100 to 300; the height stays at one tile.
    EXPECT_EQ(layer.area, (engine::Vec2{300, 100}));
    EXPECT_NE(Log().find("layer 3 is null"), std::string::npos);
}

TEST_F(Backgrounds, TheButtonIsOffOnlyWhileLayersAreOutstanding) {
    game::LevelBuilder::_LevelForBuild.MetaData.BackgroundId = 0;
    game::AppManager::LoadScene(game::scene_index::kPlaymode);
    // One frame starts the scene with its layers still on the way, which is the only moment the
    // button can be seen off.
    world.RunFrame(engine::Time::kStep);
    EXPECT_FALSE(button->Interactable());
    Frames(2);
    EXPECT_TRUE(button->Interactable());

    game::AppManager::LoadScene(game::scene_index::kMenu);
    Frames(1);
    // The background survives the change of scene, so it is destroyed by hand; otherwise Play(1)
    // would meet the old manager instead of starting fresh.
    BackgroundManager::DestroyBackground();
    Frames(1);
    Play(1);  // a plain colour: nothing to wait for
    EXPECT_TRUE(button->Interactable());
}

TEST_F(Backgrounds, AnIdOutsideTheListShowsTheFirstAndAPlainOneLoadsNothing) {
    Play(-1);
    // The id is kept as it was asked for, while the layers shown are those of entry 0.
    EXPECT_EQ(BackgroundManager::GetBackID(), -1);
    EXPECT_EQ(Sprite(1), "bg/a.svg");
    EXPECT_NE(Log().find("load background 0-1"), std::string::npos);

    BackgroundManager::ResetBackground();  // the same id again: nothing reloads
    EXPECT_EQ(Sprite(1), "bg/a.svg");
    game::LevelBuilder::_LevelForBuild.MetaData.BackgroundId = 1;
    // Switches the background in place, with no scene load. The checks follow without a frame
    // between them, so the change has to be immediate.
    BackgroundManager::ResetBackground();
    EXPECT_FALSE(BackgroundManager::Loading());  // nothing outstanding for a plain colour
    EXPECT_TRUE(Kept().emptySprite->Enabled());
    EXPECT_EQ(Kept().emptySprite->color, engine::Color::Hex(0x335577));
    // The old layers must be emptied, or they would still be drawn along with the plain colour.
    EXPECT_EQ(Sprite(1), "");
}

TEST_F(Backgrounds, ReplayingTheLevelKeepsTheBackgroundAndLeavingDestroysIt) {
    Play(0);
    // A handle rather than a pointer, so that it can be asked later whether the manager is still
    // alive.
    engine::Handle<BackgroundManager> first = BackgroundManager::instance;
    Play(0);  // a restart: the scene reloads from itself
    EXPECT_EQ(BackgroundManager::instance, first);
    EXPECT_TRUE(first.Alive());
    EXPECT_EQ(world.FindComponents<BackgroundManager>().size(), 2u);  // the new copy, hidden
    EXPECT_EQ(Sprite(1), "bg/a.svg");

    BackgroundManager::DestroyBackground();
    game::AppManager::LoadScene(game::scene_index::kMenu);
    // The destruction and the scene change take effect in this frame, so the handle is checked
    // only after it.
    Frames(1);
    EXPECT_FALSE(first.Alive());
    // The value reported when there is no background; it differs from -1, which can be a requested
    // id.
    EXPECT_EQ(BackgroundManager::GetBackID(), -9999);
}

}  // namespace
}  // namespace playmode_test
