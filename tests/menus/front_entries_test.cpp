// Every entry of the menu's front reaches its screen by touch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/levels_info_screen.hpp"
#include "game/menus/train_screen.hpp"
#include "game/online/online_level_screen.hpp"
#include "game/online/story_screens.hpp"
#include "support/game_launch.hpp"

namespace menus_test {
namespace {

// Looks at the first component of the type that is found. That is enough for types with one
// screen, but not for LevelsInfoScreen opened for play, which has its own check in the table.
template <class T>
bool Shown(support::Harness& game) {
    auto* screen = game.Engine().FindComponent<T>();
    return screen && screen->GetObject().ActiveInHierarchy();
}

bool ObjectShown(support::Harness& game, const char* name) {
    engine::Object* o = game.Engine().Find(name);
    return o && o->ActiveInHierarchy();
}

TEST(FrontEntries, EachEntryOpensItsScreen) {
    // The names are pressed in order, and shown is asked once after the last press.
    struct Entry {
        std::vector<const char*> presses;
        std::function<bool(support::Harness&)> shown;
    };
    const std::vector<Entry> entries = {
        {{"Play"}, Shown<game::TrainScreen>},
        {{"Editor"}, Shown<game::LevelsInfoScreen>},
        {{"WorldButton"}, Shown<game::TheWorldScreen>},
        {{"SkinsButton"}, [](auto& game) { return ObjectShown(game, "Shop"); }},
        {{"MenuButton", "TrainingEntry"}, Shown<game::TrainScreen>},
        {{"MenuButton", "StoryEntry"}, Shown<game::StoryModeStartScreen>},
        {{"MenuButton", "StoryEntry", "StoryLevels"}, Shown<game::StoryScreen>},
        {{"MenuButton", "StoryEntry", "StorySkins"}, [](auto& game) { return ObjectShown(game, "Shop"); }},
        {{"MenuButton", "OwnLevelsEntry"},
         [](auto& game) {
             // The editor's list and the one for playing are the same type, so all of them are
             // searched for an active one with forPlay set. The word template is needed because
             // game is an auto parameter here and its type is not known yet when the lambda is
             // parsed.
             for (auto* list : game.Engine().template FindComponents<game::LevelsInfoScreen>()) {
                 if (list->forPlay && list->GetObject().ActiveInHierarchy()) return true;
             }
             return false;
         }},
        {{"MenuButton"}, [](auto& game) { return ObjectShown(game, "ModesMenu"); }},
        {{"MenuButton", "ModesMenuBack"}, [](auto& game) { return !ObjectShown(game, "ModesMenu"); }},
    };
    // Each entry becomes a launch of its own, so a screen left open by one path cannot cover the
    // buttons of the next.
    std::vector<std::function<void(support::Harness&)>> launches;
    for (const Entry& entry : entries) {
        // The entry is captured by value, so the launch does not depend on the loop variable. A
        // failed ASSERT returns from this lambda only.
        launches.push_back([entry](support::Harness& game) {
            ASSERT_TRUE(support::ReachMenu(game));
            for (const char* name : entry.presses) {
                // A later button may sit on a screen the press before has just opened, so each one
                // is waited for until nothing keeps it from being pressed.
                ASSERT_TRUE(game.WaitUntil([&] { return game.CannotPress(name).empty(); }, 60, name));
                ASSERT_TRUE(game.Press(name)) << name;
                game.Frames(30);
            }
            EXPECT_TRUE(entry.shown(game)) << entry.presses.back();
            // True only for the path that ends on MenuButton. The longer paths through it end on
            // another name and take no picture.
            if (std::string(entry.presses.back()) == "MenuButton") game.Screenshot("menu tab");
        });
    }
    support::RunLaunches(support::Game(), launches);
}

}  // namespace
}  // namespace menus_test
