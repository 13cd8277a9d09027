#pragma once
// A bare engine for the menu's pieces: input, a data folder of its own, and the statics the menu
// shares with play mode put back to a launch's values.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/device/paths.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/storage/preferences.hpp"
#include "game/foundation/level_builder.hpp"
#include "game/menus/last_menu_handler.hpp"

namespace menus_test {

class MenuWorld : public ::testing::Test {
  protected:
    MenuWorld() : input(engine.AddSystem<engine::Input>()) {
        engine::log::SetQuiet(true);
        folder = std::filesystem::temp_directory_path() /
                 ("bopvex_menus_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Preferences::CloseShared();
        engine::paths::SetDataFolder(folder);
        game::LastMenuHandler::prevMenu1 = game::LastMenuHandler::PrevMenu::no;
        game::LastMenuHandler::savedPage = -1;
        game::LevelBuilder::_LevelForBuild = {};
        game::LevelBuilder::SetLocalLevel();
        game::LevelBuilder::trainingLevelID = 0;
    }
    ~MenuWorld() override {
        engine::Preferences::CloseShared();
        std::filesystem::remove_all(folder);
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.RunFrame(engine::Time::kStep);
    }
    /// Runs frames for this much game time.
    void Seconds(float s) { Frames(static_cast<int>(s / engine::Time::kStep + 0.5f)); }

    engine::Engine engine;
    engine::Input& input;
    std::filesystem::path folder;
};

}  // namespace menus_test
